#pragma once

#include <QString>

#include <array>

// The auditor-phase window's own field array (VarX) and its record-line
// reader, for the balance instalment file and the report-data check.
inline constexpr int kNumCampiRiconosciuto = 51;
using CampiRiconosciuto = std::array<QString, kNumCampiRiconosciuto>;

// Splits the line into VarX by the shared record reader: entry k - 1 gets
// field k, every other entry is emptied. A last field not closed by "#" (a
// truncated line) ends at the line's end; a 52nd field, even empty, raises
// AppError 9 (subscript out of range) for the caller's error handling.
void ScomponiRecordRiconosciuto(CampiRiconosciuto& VarX, const QString& riga);
