#pragma once

#include <QString>
#include <QStringList>

// Message texts given line by line: the lines are joined by CR LF, as the
// program's boxes have always shown them; an empty entry makes an empty line.
inline const QString kACapo = QStringLiteral("\r\n");

inline QString righeMessaggio(const QStringList& righe) { return righe.join(kACapo); }
