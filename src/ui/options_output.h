#pragma once
// The info window's "出力..." button: saves the options to the registry, or removes them from it.

// Only while the option or the sound tab is shown. Asks whether to save; yes saves, no asks whether
// to delete. A store that fails says so and never claims success.
void sbnOutputClick();
