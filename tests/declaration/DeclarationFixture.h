#pragma once

#include "../selection/SelectionFixture.h"

#include "core/Globals.h"

#include <QString>

// The fixture dossier as the declaration window finds it: the selectors'
// working context (period 1 of 2009, currency "EURO"), the activity chosen
// and its kind, and writers of the printed and transmitted periods.
// Header-only: the window tests use it too.
class DeclarationFixture : public SelectionFixture {
protected:
    DeclarationFixture() { resetDeclarationGlobals(); }
    ~DeclarationFixture() override { resetDeclarationGlobals(); }

    static void resetDeclarationGlobals() {
        g_TipologiaCorso.clear();
        g_PrimaAttivazioneSez1 = false;
        g_ConsuntivoStampato = false;
        g_ComuneScelto = {};
        g_StatoEsteroScelto = {};
        g_Provenienza.clear();
    }

    // The declaration's activity and its kind.
    static void activity(int idAttivita, const QString& tipologia) {
        g_IdAttivita = idAttivita;
        g_TipologiaCorso = tipologia;
    }

    // A transmitted (Trasmessi) or printed (Stampati) declaration of the
    // fixture dossier, its year and period as texts ("C" the closing).
    void transmitted(const QString& anno, const QString& quadrimestre) {
        record("Trasmessi", "NumTrasm", anno, quadrimestre);
    }
    void printed(const QString& anno, const QString& quadrimestre) {
        record("Stampati", "DataStampa", anno, quadrimestre);
    }

private:
    void record(const char* table, const char* extra, const QString& anno, const QString& quadrimestre) {
        sql(QStringLiteral("INSERT INTO %1 (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, "
                           "NumPratica, %2) VALUES ('A', 417, '%3', '%4', 60, '2009', '2009/1234', %5)")
                .arg(QLatin1String(table), QLatin1String(extra), anno, quadrimestre,
                     QLatin1String(table) == QLatin1String("Trasmessi") ? QStringLiteral("1")
                                                                        : QStringLiteral("'01/05/2009'")));
    }
};
