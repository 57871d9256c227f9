#pragma once

#include <QString>
#include <QStringList>

namespace kl {

// Extracts a zip archive into a folder. Set the members, then call UnZip.
class clsUnzip {
public:
    QString NomeDelloZIP;            // archive file name
    QString PercorsoDelloZIP;        // folder of the archive (a trailing separator is fine)
    QString PercorsoDiDestinazione;  // extraction folder, created when missing

    // True when every entry was extracted; the argument is accepted and not
    // used. An archive with an entry whose name would leave the extraction
    // folder is refused whole: nothing is extracted. Folders are created one
    // part at a time and never through a link: an entry that meets a link
    // planted in the extraction folder fails. Files already extracted
    // stay when a later entry fails; no file is ever left half written.
    bool UnZip(int options = 0);

    // The names of the archive's entries, in archive order; empty when the
    // archive cannot be read (lastError says why).
    QStringList entryNames();

    // Why the last operation failed; empty after a success.
    const QString& lastError() const { return lastError_; }

private:
    QString archivePath() const;
    bool fail(const QString& why);
    QString lastError_;
};

}  // namespace kl
