#include <kalvetra/kalvetra.h>
#include <stdio.h>

int main(void) {
  double h; /* of steam at 540 C and 160 bar */
  int status = kalvetra_xyssA(540, 160, KALVETRA_PAIR_TP, KALVETRA_PROP_H, KALVETRA_UNITS_SI, &h);
  if (status != KALVETRA_OK) return status;
  printf("h = %.2f kJ/kg\n", h);
  return 0;
}
