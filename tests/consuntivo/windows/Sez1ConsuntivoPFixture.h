#pragma once

#include "../../selection/windows/Sez1WindowFixture.h"
#include "../StatementRows.h"

#include "consuntivo/windows/Sez1_Consuntivo_P.h"
#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <optional>

namespace sez1_p_test {

using namespace kl::test::fixture;

inline const QString kPrincipale = QStringLiteral("CORSO PRINCIPALE");
inline const QString kAccorpato = QStringLiteral("CORSO ACCORPATO");
inline const QString kHandicap = QStringLiteral("INTERVENTO HANDICAP");
inline const QString kNonIniziata =
    "ATTENZIONE: l'attività formativa selezionata, o quella di «riferimento» (il corso principale o il progetto, "
    "oppure il corso in cui si realizza l'integrazione, se l'attività selezionata è un intervento handicap) risulta "
    "non iniziata o soppressa. \r\n\r\nConseguentemente, l'attività non potrà essere rendicontata.";
inline const QString kRitirata = QStringLiteral("ATTIVITA' FORMATIVA RITIRATA DALL'OPERATORE IN FASE DI RENDICONTO");

// The P-layout section-1 window on the section-1 fixture dossier, opened
// as the selector opens it; its variables and the windows reset at the end.
class Sez1ConsuntivoPFixture : public Sez1WindowFixture {
protected:
    Sez1ConsuntivoPFixture() {
        dossier.addFinalReport();
        kl::setRawCommandLine(QString());
        Sez1_Consuntivo_P::variabili() = {};
        g_PrimaAttivazioneSez1 = false;
        g_RevisoreRichiesto = false;
        g_ConsuntivoStampato = false;
    }
    ~Sez1ConsuntivoPFixture() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Sez1_Consuntivo_P::variabili() = {};
        g_PrimaAttivazioneSez1 = false;
        g_RevisoreRichiesto = false;
        g_ConsuntivoStampato = false;
    }
    // The dossier with the causes the window offers and a P layout.
    void costruisci() {
        buildSez1();
        g_Decentrato = "P";
        for (const auto& [codice, descrizione] :
             {std::pair{108, "Mancato avvio per carenza allievi"}, std::pair{110, "Interruzione"},
              std::pair{113, "Revoca"}, std::pair{109, "Altro"}})
            sql(QStringLiteral("INSERT INTO CausaleSoppressione (CodCausale, Descrizione) VALUES (%1, '%2')")
                    .arg(codice)
                    .arg(QString::fromUtf8(descrizione)));
        // The budget's macro-items as the approved items are loaded: the
        // macro group with item 0.
        for (const auto& [gruppo, breve] :
             {std::pair{11, "Costi diretti"}, std::pair{12, "Costi indiretti"}, std::pair{17, "Contr. privato"}})
            sql(QStringLiteral("INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, Descr_Breve) "
                               "VALUES (%1, 0, '%2', '%2')")
                    .arg(gruppo)
                    .arg(QString::fromUtf8(breve)));
    }
    static Sez1_Consuntivo_P& apri(int idAttivita, const QString& tipologia) {
        g_IdAttivita = idAttivita;
        g_TipologiaCorso = tipologia;
        g_IdCorsoPadre = idAttivita == kIntervento ? kCorso : -1;
        g_IdCorsoPrincipaleCorrente = idAttivita == kCorsoAccorpato ? kCorso : -1;
        Sez1_Consuntivo_P& w = Sez1_Consuntivo_P::instance();
        w.showModeless();
        return w;
    }
    static void chiudi() {
        if (Sez1_Consuntivo_P::isLoaded()) Sez1_Consuntivo_P::instance().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class T = QWidget>
    static T* c(const char* nome) {
        return Sez1_Consuntivo_P::instance().control<T>(QString::fromLatin1(nome));
    }
    static QString testo(const char* nome) {
        QWidget* w = c(nome);
        if (auto* casella = qobject_cast<QLineEdit*>(w)) return casella->text();
        if (auto* etichetta = qobject_cast<QLabel*>(w)) return etichetta->text();
        return QStringLiteral("<%1 is neither a box nor a label>").arg(QLatin1String(nome));
    }
    static bool nascosto(const char* nome) { return c(nome)->isHidden(); }
    static QTabWidget* schede() { return c<QTabWidget>("SSTab1"); }
    static bool modificati() { return Sez1_Consuntivo_P::variabili().DatiModificati; }
    static QStringList righe(const QString& select) { return righeTesto(select); }
    // Progress and cause of a course (an absent value is Null).
    void stato(int id, std::optional<int> avanzamento, const char* causale) {
        sql(QStringLiteral("UPDATE Corsi SET StatoAvanzamento = %1, CausaleSoppressione = %2 WHERE IdAttivita = %3")
                .arg(avanzamento ? QString::number(*avanzamento) : QStringLiteral("Null"),
                     causale ? QStringLiteral("'%1'").arg(QString::fromLatin1(causale)) : QStringLiteral("Null"))
                .arg(id));
    }
};

}  // namespace sez1_p_test
