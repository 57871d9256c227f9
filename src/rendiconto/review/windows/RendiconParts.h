#pragma once

// What the quote-share review window's files share: the grid's columns,
// the formats and the choice in progress.

#include "rendiconto/review/windows/Rendicon.h"

#include "ui_Rendicon.h"

#include "platform/base/DoEvents.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "selection/windows/GridCaptions.h"
#include "services/ServiceProtocol.h"
#include "platform/ui/widgets/GridHeadings.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>

namespace rendicon_window {

constexpr int kAiuto = 30600;
constexpr int kAiutoModifica = 7834;
constexpr int kColonnaGrupOpe = 0;
constexpr int kColonnaVoce = 4;
constexpr int kColonnaSottoVoce = 5;
constexpr int kColonnaDescrizioneSottoVoce = 6;
constexpr int kColonnaCodGiustificativo = 37;
constexpr double kLirePerEuro = 1936.27;
inline const QString kFormatoEuro = QStringLiteral("###,##0.00");
inline const QString kFormatoImporto = QStringLiteral("###,###,##0.00");

// The grid's visible columns, left to right: field and caption. Every other
// column of QryRiepilogo is hidden; columns 9 and 10 are addressed by
// position when the chosen item changes.
inline const QList<QPair<QString, QString>> kColonneGriglia{
    {"ProgrGiustificativo", "Progressivo"},
    {"CodVoceSpesa", " "},
    {"CodSottoVoceSpesa", " "},
    {"SottoVociSpesa.Descrizione", "Sotto-Voce di Spesa"},
    {"QuotaParteEuro", "Quota Parte E."},
    {"RiconosciutoQuotaParte", "Importo Ammissibile"},
    {"DocumentoVidimato", "Vidimato"},
    {"TotDocumentiCif", "CIF Num Doc. "},
    {"Descr", "Tipo Giustificativo"},
    {"NumFattura", "Num. Fattura"},
    {"QryTipoGiustificativi.Descrizione", "Giustificativo"},
    {"Data", "Data"},
    {"Riferimento_CodFisc", "Riferimento: Cod.Fisc. o P.IVA"},
    {"Riferimento", "Riferimento: Cognome/Nome o Denom."},
    {"DataQuietanza", "DataQuietanza"},
    {"QPdelegata", "Delega"},
    {"Verificato", "Verificato"},
    {"Ammissibile", "Ammissibile"},
    {"AmmissibileNote", "Note NON Ammissione"},
};
constexpr int kColonnaVidimato = 9;
constexpr int kColonnaNumDocCif = 10;

inline const QList<QPair<QString, QString>> kColonneSubTotali{
    {"CodVoceSpesa", " "},
    {"CodSottoVoceSpesa", " "},
    {"Descrizione", "Sotto-Voce di Spesa"},
    {"SubTotaleQPEuro", "Totale E."},
};

// Shows the columns of the list in its order under their captions; hides
// the others.
inline void mostraColonne(QTableView* griglia, kl::RecordsetModel& dati, GridCaptions& didascalie,
                          const QList<QPair<QString, QString>>& colonne) {
    QHeaderView* testata = griglia->horizontalHeader();
    for (int colonna = 0; colonna < dati.columnCount(); ++colonna) griglia->setColumnHidden(colonna, true);
    int posizione = 0;
    for (const auto& [campo, didascalia] : colonne) {
        for (int colonna = 0; colonna < dati.columnCount(); ++colonna) {
            if (dati.fieldName(colonna).compare(campo, Qt::CaseInsensitive) != 0) continue;
            didascalie.setCaption(colonna, didascalia);
            testata->moveSection(testata->visualIndex(colonna), posizione++);
            griglia->setColumnHidden(colonna, false);
            break;
        }
    }
    kl::widenToHeadings(*griglia);
}

// Selects an entry of a list from code; its choice is run by the caller.
inline void seleziona(QComboBox* lista, int indice) {
    const QSignalBlocker blocco(lista);
    lista->setCurrentIndex(indice);
}

}  // namespace rendicon_window

// A choice being processed: the selection frame is disabled until the
// outermost choice ends; with the busy indication, the hourglass and the
// wait panel are shown (and painted) meanwhile and the list's tooltip
// becomes the chosen entry.
class Rendicon::SceltaInCorso {
public:
    SceltaInCorso(Rendicon& finestra, QComboBox* lista, bool attesa) : w_(finestra), attesa_(attesa && lista) {
        if (w_.scelte_++ == 0) w_.ui->FrSelezione->setEnabled(false);
        if (attesa_) {
            PuntatoreAttesa();
            w_.ui->Panel_Attesa->show();
            kl::DoEvents();
            if (lista) lista->setToolTip(lista->currentText());
        }
    }
    ~SceltaInCorso() {
        if (attesa_) {
            PuntatoreNormale();
            w_.ui->Panel_Attesa->hide();
        }
        if (--w_.scelte_ == 0) w_.ui->FrSelezione->setEnabled(true);
    }
    SceltaInCorso(const SceltaInCorso&) = delete;
    SceltaInCorso& operator=(const SceltaInCorso&) = delete;

private:
    Rendicon& w_;
    bool attesa_;
};
