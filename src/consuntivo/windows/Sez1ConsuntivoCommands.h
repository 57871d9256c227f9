#pragma once

#include "consuntivo/Sez1Deletion.h"
#include "consuntivo/Sez1DeletionQuestions.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/Window.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

// What the section-1 window's commands share.
namespace sez1_consuntivo_window {

// An unexpected database error of a command is shown with the command's
// name ("Sez1_Consuntivo (" name ") - " number " - " description); the
// window stays open. True when the command ran to its end.
template <class Azione>
bool comandoProtetto(const QString& nome, Azione azione) {
    try {
        azione();
        return true;
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Sez1_Consuntivo.") + nome);
        kl::MsgBox(QStringLiteral("Sez1_Consuntivo (") + nome + QStringLiteral(") - ") + e.numberAndDescription(),
                   kl::vbCritical, QStringLiteral("Contattare il V.M.T."));
        return false;
    }
}

// A command that works on the section's mode: `consuntivo` at
// "CONSUNTIVO", `riconosciuto` at "RICONOSCIUTO"; in any other mode
// nothing.
template <class Consuntivo, class Riconosciuto>
void perModo(Consuntivo consuntivo, Riconosciuto riconosciuto) {
    if (g_ModoSezione == QLatin1String("CONSUNTIVO"))
        consuntivo();
    else if (g_ModoSezione == QLatin1String("RICONOSCIUTO"))
        riconosciuto();
}

// One edit of the window's course record: a failure before the update
// leaves the record as it was, not half edited.
struct ModificaCorso {
    kl::Recordset& rs;
    explicit ModificaCorso(kl::Recordset& r) : rs(r) { rs.edit(); }
    ~ModificaCorso() {
        if (rs.editMode() != kl::EditMode::None) rs.cancelUpdate();
    }
    ModificaCorso(const ModificaCorso&) = delete;
    ModificaCorso& operator=(const ModificaCorso&) = delete;
};

// A box's number as a count of the course row: 0 when empty, otherwise
// 16 bits (halves to even; a text beyond them raises the overflow).
inline kl::Variant conteggio(const QLineEdit* casella) {
    return kl::Variant(casella->text().isEmpty() ? qint16(0) : kl::CInt(kl::Variant(casella->text())));
}

// The suppression cause (its code: the item's first three characters) and
// date of a withdrawn activity that may be reported.
inline void causaleSoppressione(kl::Recordset& rs, const QString& voce, const kl::Variant& data) {
    rs.setField("CausaleSoppressione", kl::Variant(voce.left(3).trimmed()));
    rs.setField("DataSoppressione", data);
}

// The parent course's (g_IdCorsoPadre) fields copied onto the intervention;
// a parent gone raises 3021.
inline void daCorsoPadre(kl::Recordset& rs, const QStringList& campi) {
    const auto padre =
        snapshotLocale(QStringLiteral("SELECT ") + campi.join(QStringLiteral(", ")) +
                       QStringLiteral(" FROM Corsi WHERE IdAttivita = ") + QString::number(g_IdCorsoPadre));
    for (const QString& campo : campi) rs.setField(campo, padre->field(campo));
    padre->close();
}

// The three boxes of a date as one text, day/month/year.
inline QString testoData(const QLineEdit* gg, const QLineEdit* mm, const QLineEdit* aa) {
    return gg->text() + u'/' + mm->text() + u'/' + aa->text();
}

// A confirmation's or a deletion's writes stand or fall together: on a
// failure nothing was saved, the course record is read again as stored
// (the window stays open with what was typed) and the error goes on to
// the handler's guard, which tells it once.
inline void salvaInUnaTransazione(kl::Recordset& corso, qint32 IdAttivita, const std::function<void()>& salva) {
    try {
        kl::Transaction transazione(*g_dbKL5500);
        salva();
        transazione.commit();
    } catch (...) {
        corso.requery();
        corso.findFirst(QStringLiteral("IdAttivita=") + QString::number(IdAttivita));
        throw;
    }
}

// A deletion answered Yes: `cancella` (the course row and the mode's rows)
// in one transaction as a confirmation's writes, then the window closed
// for the selector to open it again on the same activity.
inline void cancellaERiapri(kl::Window& finestra, kl::Recordset& corso, const std::function<void()>& cancella) {
    salvaInUnaTransazione(corso, g_IdAttivita, cancella);
    g_RiapriConsuntivo = true;
    finestra.unload();
}

// The course row of a deleted consuntivo: the given declared and
// recognised figures Null, the end date too unless the end-of-course
// notice fixed it, not reported, not certified, the client companies not
// handled.
inline void svuotaConsuntivoCorso(kl::Recordset& rs, bool dataFine, std::initializer_list<const char*> campiNulli) {
    ModificaCorso modifica(rs);
    if (dataFine) rs.setField("DataFine", kl::Variant::null());
    for (const char* campo : campiNulli) rs.setField(QLatin1String(campo), kl::Variant::null());
    rs.setField("Rendicontato", kl::Variant(QString()));
    rs.setField("Certificato", kl::Variant(QString()));
    rs.setField("CommittentiGestiti", kl::Variant(QStringLiteral("N")));
    rs.setField("CommittentiGestitiRicon", kl::Variant(QStringLiteral("N")));
    rs.update();
}

// "Cancella" at consuntivo: the questions for the kind (`domande`), then
// the course row emptied (`dataFine`, `campiNulli`) and the consuntivo's
// rows deleted (the rideterminato with `conRideterminato`), and the window
// closed to be opened again.
inline void cancellaConsuntivo(kl::Window& finestra, kl::Recordset& corso, const DomandeCancellazioneSez1& domande,
                               bool dataFine, std::initializer_list<const char*> campiNulli, bool conRideterminato) {
    if (!ConfermaCancellazioneConsuntivoSez1(g_IdAttivita, domande)) return;
    cancellaERiapri(finestra, corso, [&] {
        svuotaConsuntivoCorso(corso, dataFine, campiNulli);
        CancellaRigheConsuntivo(g_IdAttivita, conRideterminato);
    });
}

// The course row of a deleted riconosciuto: the given recognised figures
// Null, not certified, the client companies at riconosciuto not handled.
// The suppression data and the consuntivo stay as they are.
inline void svuotaRiconosciutoCorso(kl::Recordset& rs, std::initializer_list<const char*> campiNulli) {
    ModificaCorso modifica(rs);
    for (const char* campo : campiNulli) rs.setField(QLatin1String(campo), kl::Variant::null());
    rs.setField("Certificato", kl::Variant(QString()));
    rs.setField("CommittentiGestitiRicon", kl::Variant(QStringLiteral("N")));
    rs.update();
}

}  // namespace sez1_consuntivo_window
