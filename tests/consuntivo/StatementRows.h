#pragma once

#include <QString>
#include <QStringList>

// The rows of a select on KL5500.mdb, one line each, cells joined by "|":
// numbers to 15 significant digits ("63.16", "1936270"), texts as they
// are, Null as "<null>".
QStringList righeTesto(const QString& select);
