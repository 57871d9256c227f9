#pragma once

#include <QString>

// Drops the table `nome` of the receipts database g_dbVX7310 when one of
// exactly that name exists (letter case included: a table whose name differs
// only in case stays). g_dbVX7310 must be open (3420 otherwise); other errors
// reach the caller.
void EliminaTabellaTemp(const QString& nome);
