#pragma once

#include <QString>

// The program's access to its INI file: the file and the section are set,
// then keys are read and written in that section.
class cFileINI {
public:
    // The full path of the file. Setting completes the name: ".ini" is
    // appended when it holds no "."; then, when it holds no folder
    // separator ("\" or "/"), the program folder is put in front.
    const QString& NomeFile() const { return nomeFile_; }
    void setNomeFile(const QString& value);

    // The section of the next reads and writes, without brackets.
    const QString& Sezione() const { return sezione_; }
    void setSezione(const QString& value) { sezione_ = value; }

    // The key's value in the current section (at most 254 characters), or
    // the default when the file, the section or the key is absent.
    QString Leggi(const QString& chiave, const QString& predefinito) const;

    // Writes the key in the current section, creating what is missing.
    // Not zero on success, 0 on failure; nothing is shown.
    long Scrivi(const QString& chiave, const QString& valore) const;

private:
    QString nomeFile_;
    QString sezione_;
};

// The shared instance: exists from the start, so callers never test it.
extern cFileINI g_cFileINI;
