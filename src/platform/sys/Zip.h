#pragma once

#include <QString>
#include <QStringList>

namespace kl {

// Writes a zip archive holding the listed files, each stored under its own
// file name (the archive has no folders). Set the members, then call Zip.
class clsZip {
public:
    QStringList ElencoDeiFile;       // full paths of the files to store
    QString NomeDelloZIP;            // archive file name
    QString PercorsoDiDestinazione;  // folder of the archive
    // Volume size for archives split over removable disks; archives are
    // never split here, so the value is accepted and not used.
    int GrandezzaZip = 0;

    // True when the archive was written. An existing archive of that name is
    // replaced only when the new one is complete. A missing file, two files
    // of the same name or an empty list write nothing.
    bool Zip();

    // Why the last Zip failed; empty after a success.
    const QString& lastError() const { return lastError_; }

private:
    bool fail(const QString& why);
    QString lastError_;
};

}  // namespace kl
