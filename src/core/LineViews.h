#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

// The lines of a text as kl::textfile::splitLines cuts them (CR LF, CR or a
// lone LF ends a line; an end at the very end of the text adds no empty
// line), each a view into the text, which the object keeps: a file of many
// lines is walked without a text of its own for each line.
class VisteRighe {
public:
    explicit VisteRighe(QString testo);
    // The lines of a file's Windows-1252 bytes, as
    // kl::textfile::windows1252Lines cuts them: the bytes decoded once.
    explicit VisteRighe(QByteArrayView byte);
    VisteRighe(const VisteRighe&) = delete;
    VisteRighe& operator=(const VisteRighe&) = delete;

    std::vector<QStringView>::const_iterator begin() const { return righe_.begin(); }
    std::vector<QStringView>::const_iterator end() const { return righe_.end(); }
    qsizetype size() const { return qsizetype(righe_.size()); }
    bool isEmpty() const { return righe_.empty(); }

private:
    QString testo_;
    std::vector<QStringView> righe_;
};
