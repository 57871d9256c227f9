#pragma once

class QWidget;

// Puts a key filter on an entry box (a line edit or a text edit): each
// typed character (a printable character, Backspace, Enter, Ctrl+Enter as
// line feed) goes through the filter before the box sees it; the box then
// gets the filtered character or nothing. Keys that type no character
// (arrows, Delete, editing shortcuts) are not filtered.
using FiltroTasti = int (*)(int codice);
void ApplicaFiltroTasti(QWidget* casella, FiltroTasti filtro);
