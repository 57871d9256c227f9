#pragma once

class QWidget;

// Puts a key filter on an entry box (a line edit or a text edit): each
// typed character (a printable character, Backspace, Enter, Ctrl+Enter as
// line feed; every character of an event that types several) goes through
// the filter as its code-page code ("?" for one the code page cannot hold)
// before the box sees it; the box then gets the filtered characters or
// nothing. Keys that type no character
// (arrows, Delete, editing shortcuts) are not filtered.
using FiltroTasti = int (*)(int codice);
void ApplicaFiltroTasti(QWidget* casella, FiltroTasti filtro);
