// The three settings that the libraries store for the host.
#pragma once

namespace kalvetra {

/// The body of kalvetra_config.
int config(int mode, int key, int* value) noexcept;

}  // namespace kalvetra
