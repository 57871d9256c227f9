#pragma once

// The screen's mouse pointer while a selector opens a window: the hourglass
// until the opened window (or the notice that replaces it) puts the normal
// pointer back. Setting either twice in a row changes nothing.
void PuntatoreClessidra();
void PuntatoreNormale();
