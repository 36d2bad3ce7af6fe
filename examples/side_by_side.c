/* A host that loads the libraries at run time and prints a few states by each formulation. */
#include <kalvetra/kalvetra.h>
#include <stdio.h>

/* With the property passed by name, the exports of both naming families have this one signature,
   so a single pointer type serves every entry of the table. */
typedef int (*xyss_function)(double, double, unsigned, const char*, unsigned, double*);

#ifdef _WIN32
#include <windows.h>
#define FILE_OF(name) name ".dll"
static xyss_function load(const char* file, const char* export_name) {
  HMODULE library = LoadLibraryA(file);
  /* The step through void (*)(void) keeps compilers from warning about a cast between unlike
     function types. A file that won't load gives NULL, as does a name that isn't exported. */
  return library ? (xyss_function)(void (*)(void))GetProcAddress(library, export_name) : NULL;
}
#else
#include <dlfcn.h>
#define FILE_OF(name) "lib" name ".so"
static xyss_function load(const char* file, const char* export_name) {
  /* RTLD_NOW resolves the library's symbols here, so an unresolved one fails the load and not a
     later call. The handle is never closed, because the returned pointer is good only while the
     library stays loaded. */
  void* library = dlopen(file, RTLD_NOW);
  xyss_function xyss = NULL;
  /* ISO C defines no cast from an object pointer to a function pointer, so the address is stored
     through a void** view of the variable. */
  if (library) *(void**)&xyss = dlsym(library, export_name);
  return xyss;
}
#endif

static const struct {
  const char *formulation, *file, *export_name;
} libraries[] = {
    {"IAPWS-IF97", FILE_OF("kvif97"), "kalvetra_xyssA_str"},
    {"IAPWS-95", FILE_OF("kvsf95"), "kalvetra_xyss_str"},
    {"IFC-67", FILE_OF("kvif67"), "kalvetra_xyssA_str"},
    {"NBS/NRC-84", FILE_OF("kvnb84"), "kalvetra_xyss_str"},
};
/* An enum constant, since a const int would make the array in main a variable-length one in C. */
enum { library_count = sizeof libraries / sizeof libraries[0] };

static const struct {
  const char* label;
  double a, b;
  unsigned pair;
  const char* property;
} rows[] = {
    {"230 C, 180 bar: density, kg/m3", 230, 180, KALVETRA_PAIR_TP, "D"},
    {"540 C, 160 bar: enthalpy, kJ/kg", 540, 160, KALVETRA_PAIR_TP, "H"},
    {"540 C, 160 bar: sound, m/s", 540, 160, KALVETRA_PAIR_TP, "W"},
    {"40 bar, 3100 kJ/kg: temperature, C", 40, 3100, KALVETRA_PAIR_PH, "T"},
    {"0.05 bar, 7.2 kJ/(kg K): quality", 0.05, 7.2, KALVETRA_PAIR_PS, "Q"},
};

int main(void) {
  xyss_function xyss[library_count];
  int found = 0;

  printf("%-34s", "");
  for (int i = 0; i < library_count; ++i) {
    xyss[i] = load(libraries[i].file, libraries[i].export_name);
    /* The NULL stays in the array, and the rows skip the same index, which keeps the columns under
       their headings. */
    if (!xyss[i]) continue;
    printf("%12s", libraries[i].formulation);
    ++found;
  }
  puts(found ? "" : "no library found");

  for (size_t r = 0; found && r < sizeof rows / sizeof rows[0]; ++r) {
    printf("%-34s", rows[r].label);
    for (int i = 0; i < library_count; ++i) {
      if (!xyss[i]) continue;
      double value = 0;
      const int status =
          xyss[i](rows[r].a, rows[r].b, rows[r].pair, rows[r].property, KALVETRA_UNITS_SI, &value);
      if (status == KALVETRA_OK) {
        printf("%#12.6g", value);
      } else {
        /* Four spaces, "status ", and a one-digit code make 12 characters, the width of a value's
           column. */
        printf("    status %d", status);
      }
    }
    puts("");
  }
  return found ? 0 : 1;
}
