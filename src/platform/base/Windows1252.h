#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The Windows-1252 code page of the files and replies the program exchanges
// with the region's services and other programs. Text is QString inside the
// program and converted only at the boundary.
namespace kl::windows1252 {

QString decode(QByteArrayView bytes);

// True when no byte is 0x80-0x9F: the bytes then read as Latin-1.
bool isLatin1(QByteArrayView bytes);

// A character the code page cannot hold becomes "?".
QByteArray encode(const QString& text);

}  // namespace kl::windows1252
