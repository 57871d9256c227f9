#pragma once

#include <QString>

#include <memory>

namespace kl {
class Recordset;
}

// The number of print lines of 98 columns that `testo` takes in the
// section-2 print: only its first 2500 characters count; a line ends at a
// carriage return (which, with the character after it, is dropped) or,
// when it fills the 98 columns and holds a space, just after its last space;
// a word longer than a line is split at column 98. A line feed alone is an
// ordinary character; an empty line between two breaks counts, a final
// break adds none. At most 2500.
qint16 ContaNumeroRighe(const QString& testo);

// The activity report (Rendiconti.RelazioneAttivita) of the working
// context's dossier (g_GrupOpe, g_Operatore, g_AnnGest, g_NumPratica): the
// row is held from construction to save, as the section-2 window keeps it
// while it is open. Database errors reach the caller.
class RelazioneAttivita {
public:
    RelazioneAttivita();
    ~RelazioneAttivita();

    // The saved text; empty while it is Null or the dossier has no row.
    QString testo() const;
    // Stores `testo` without its leading and trailing blanks (line breaks at
    // the ends stay). AppError 3021 when the dossier has no Rendiconti row.
    void salva(const QString& testo);

private:
    std::unique_ptr<kl::Recordset> riga_;
};
