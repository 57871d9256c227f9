#pragma once

#include <QList>
#include <QString>

namespace kl {
class TemplateDocument;
}

// The consuntivo self-declaration filled into the document template
// ModelloR1-Consuntivo.dat of the program folder: a second way of producing
// the page of ConsuntivoDeclarationPage.h that no command uses.

// Replaces the next occurrence of the tag `Identificatore` (from the
// insertion point, going on from the start of the text) by `Valore`, which
// takes the tag's own formatting in the template; with `Grassetto` not zero
// the value is bold. As in the word processor's replacement, whose
// formatting is not taken into account, the font, the size and the border
// asked for change nothing. A tag that does not occur is left alone.
void Compila(kl::TemplateDocument& documento, const QString& Valore, const QString& Identificatore,
             const QString& ext_Font, qint16 ext_Dim, qint16 Grassetto, qint16 Bordato);

// The 39 tags in their order of filling, each with its value of the record
// ("<tagData>" always empty).
struct TagDichiarazione {
    QString tag;
    QString valore;
};
struct DatiDichiarazioneConsuntivo;
QList<TagDichiarazione> TagDichiarazioneConsuntivo(const DatiDichiarazioneConsuntivo& dati);

// Gathers the record of the working dossier (nothing more when it could not
// be gathered, its failure told), fills the template (every tag
// in Arial 10, neither bold nor bordered) and prints it through the
// program's printer; in the run mode "DEBUG" the filled document is saved
// as Prova.doc in the program folder instead. The template file never
// changes. Then "Processo di stampa completato.". Traps nothing: a missing
// template (53), a failing print or save and database errors reach the
// caller, the filled document closed.
void StampaDichiarazioneConsuntivoWord(const QString& TipoStampaConsuntivo);
