#pragma once

// The hourglass pointer while a selector opens a window; the opened window
// (or the notice that replaces it) puts the normal pointer back with
// PuntatoreNormale (services/ServiceProtocol.h), which takes away every
// hourglass. Setting it twice in a row changes nothing.
void PuntatoreClessidra();
