#pragma once

#include <QHash>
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
