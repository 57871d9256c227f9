#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QtGlobal>

class ContestoCaricamentoRend;

// The activities of the working-context dossier (the Corsi rows of
// g_NumPratica), read once: a transmitted-consuntivo file names its
// activities by IdAttivita, and a loader writes only for an activity of the
// dossier, so that no line reaches another dossier's rows.
class AttivitaPraticaR140 {
public:
    struct Attivita {
        // IdCorsoPrincipale, 0 when Null.
        qint32 idCorsoPrincipale = 0;
        // CausaleSoppressione is filled.
        bool soppressa = false;
    };

    // Reads the rows; errors reach the caller.
    AttivitaPraticaR140();

    // The activity, none when it is not one of the dossier's.
    const Attivita* trova(qint32 idAttivita) const;

private:
    QHash<qint32, Attivita> attivita_;
};

// Refuses a line whose activity is not one of the dossier's: the local
// dossier must be downloaded first. Shows the reason (information icon,
// title "Caricamento Dati Consuntivo.") and leaves it in ErroreCaricamento
// after `etichetta` ("CaricaCorsiR140 - L'attività 1005 ..."); false.
bool RifiutaAttivitaR140(ContestoCaricamentoRend& contesto, const QString& etichetta, qint32 idAttivita);

// The same for another reason `testo`.
bool RifiutaR140(ContestoCaricamentoRend& contesto, const QString& etichetta, const QString& testo);

// Which activities the lines of a reload may write: every stored one (the
// final report's download), or only the working dossier's (the transmitted
// consuntivo's re-download, which never writes a row of another dossier).
enum class AttivitaRicaricate { Tutte, DellaPratica };

// The rule of AttivitaRicaricate for the loaders the two downloads share,
// read once when a load begins. Under DellaPratica a line whose activity
// another dossier holds is refused as the re-download refuses any line
// outside the dossier (RifiutaAttivitaR140): the load fails, nothing of it
// is kept. A line of an activity that no dossier holds is left to the
// loader, which skips it.
class RegolaAttivitaRicarica {
public:
    explicit RegolaAttivitaRicarica(AttivitaRicaricate quali);

    // False when the line of `idAttivita` is refused (told, and left in
    // ErroreCaricamento after `etichetta`).
    bool ammette(ContestoCaricamentoRend& contesto, const QString& etichetta, qint64 idAttivita) const;
    // What keeps a statement on Corsi to the dossier's rows: " AND
    // NumPratica = '...'" under DellaPratica, else nothing.
    QString soloCorsiAmmessi() const;

private:
    bool dellaPratica_ = false;
    QSet<qint64> altrePratiche_;
};
