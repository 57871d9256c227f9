#include "registers/windows/PersoneCorso.h"

#include "core/DossierActivityPredicates.h"
#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "platform/base/EndProgram.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "platform/ui/widgets/RecordsetModel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace persone_corso {

// The widths of columns 0 (the row header) to 4, in twips, at opening.
const QList<int> kLarghezze{200, 1800, 1700, 1700, 1150};

}  // namespace persone_corso

using namespace persone_corso;

PersoneCorso::PersoneCorso(QWidget* parent) : kl::Window(parent) {}

PersoneCorso::~PersoneCorso() = default;

void PersoneCorso::imposta(Opzioni opzioni, Controlli controlli) {
    opzioni_ = std::move(opzioni);
    c_ = controlli;
    larghezzeDet_ = kLarghezze;
    larghezzeTot_ = kLarghezze;
    on(c_.CmdAggUno, &QAbstractButton::clicked, [this] { muovi(true, false); });
    on(c_.CmdAggTutti, &QAbstractButton::clicked, [this] { muovi(true, true); });
    on(c_.CmdRimUno, &QAbstractButton::clicked, [this] { muovi(false, false); });
    on(c_.CmdRimTutti, &QAbstractButton::clicked, [this] { muovi(false, true); });
    on(c_.CmdDettaglio, &QAbstractButton::clicked, [this] { Dettaglio(); });
    on(c_.GrdDet, &QTableView::doubleClicked, [this] {
        if (DettaglioDisponibile()) Dettaglio();
    });
    if (opzioni_.dettaglioSegueScorrimento)
        on(c_.GrdDet->verticalScrollBar(), &QScrollBar::valueChanged, [this] { PosizionaDettaglio(); });
    c_.CmdDettaglio->hide();
}

QList<int> PersoneCorso::RigheSelezionate(const QTableView* griglia) {
    const int corrente = griglia->currentIndex().row();
    if (corrente < 0) return {};
    QList<int> selezionate;
    for (const QModelIndex& indice : griglia->selectionModel()->selectedRows()) selezionate << indice.row();
    int fine = corrente;
    if (!selezionate.isEmpty()) {
        const int massima = *std::max_element(selezionate.begin(), selezionate.end());
        const int minima = *std::min_element(selezionate.begin(), selezionate.end());
        fine = massima > corrente ? massima : minima;
    }
    QList<int> righe;
    for (int r = std::min(corrente, fine); r <= std::max(corrente, fine); ++r) righe << r;
    return righe;
}

QString PersoneCorso::cella(const QTableView* griglia, int riga, int colonna) const {
    return griglia->model()->index(riga, colonna - 1).data().toString();
}

int PersoneCorso::righe(const QTableView* griglia) const { return griglia->model() ? griglia->model()->rowCount() : 0; }

void PersoneCorso::AbilitaPulsantiAssociazione() {
    const QList<QPair<QAbstractButton*, const char*>> comandi{{c_.CmdAggUno, "ImgAggUno"},
                                                              {c_.CmdAggTutti, "ImgAggTutti"},
                                                              {c_.CmdRimUno, "ImgRimUno"},
                                                              {c_.CmdRimTutti, "ImgRimTutti"}};
    for (const auto& [comando, figura] : comandi) {
        comando->setIcon(QIcon(Immagini::instance().immagine(QLatin1String(figura))));
        comando->setEnabled(true);
    }
}

void PersoneCorso::DisabilitaPulsantiAssociazione() {
    const QList<QPair<QAbstractButton*, const char*>> comandi{{c_.CmdAggUno, "ImgAggUnoD"},
                                                              {c_.CmdAggTutti, "ImgAggTuttiD"},
                                                              {c_.CmdRimUno, "ImgRimUnoD"},
                                                              {c_.CmdRimTutti, "ImgRimTuttiD"}};
    for (const auto& [comando, figura] : comandi) {
        comando->setIcon(QIcon(Immagini::instance().immagine(QLatin1String(figura))));
        comando->setEnabled(false);
    }
}

// serves: CaricaGriglieAllieviCorso, CaricaGriglieDocentiCorso
void PersoneCorso::CaricaGriglie(qint32 corso) {
    corsoCorrente_ = corso;
    dettaglio_ = std::make_unique<kl::RecordsetModel>(g_dbKL5500, opzioni_.sqlDettaglio(corso));
    totale_ = std::make_unique<kl::RecordsetModel>(g_dbKL5500, opzioni_.sqlTotale(corso));
    c_.GrdDet->setModel(dettaglio_.get());
    c_.GrdTot->setModel(totale_.get());
    ApplicaLarghezzeColonne(c_.GrdDet, larghezzeDet_);
    ApplicaLarghezzeColonne(c_.GrdTot, larghezzeTot_);
    connect(c_.GrdDet->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { handle([this] { PosizionaDettaglio(); }); });
    if (righe(c_.GrdDet) > 0) c_.GrdDet->setCurrentIndex(dettaglio_->index(0, 0));
    if (righe(c_.GrdTot) > 0) c_.GrdTot->setCurrentIndex(totale_->index(0, 0));
    GrigliaCaricata();
    PosizionaDettaglio();
}

void PersoneCorso::ApplicaLarghezzeColonne(QTableView* griglia, const QList<int>& larghezze) {
    for (int i = 0; i < larghezze.size(); ++i) {
        const int pixel = kl::twipsToPixelsX(larghezze[i]);
        if (i == 0)
            griglia->verticalHeader()->setFixedWidth(pixel);
        else if (i - 1 < griglia->model()->columnCount())
            griglia->setColumnWidth(i - 1, pixel);
    }
}

void PersoneCorso::SalvaLarghezzeColonne() {
    const auto salva = [](const QTableView* griglia, QList<int>& larghezze) {
        if (!griglia->model()) return;
        const int colonne = griglia->model()->columnCount() + 1;
        larghezze.resize(colonne);
        larghezze[0] = int(kl::pixelsToTwipsX(griglia->verticalHeader()->width()));
        for (int i = 1; i < colonne; ++i) larghezze[i] = int(kl::pixelsToTwipsX(griglia->columnWidth(i - 1)));
    };
    salva(c_.GrdDet, larghezzeDet_);
    salva(c_.GrdTot, larghezzeTot_);
}

void PersoneCorso::muovi(bool associa, bool tutti) {
    QTableView* griglia = associa ? c_.GrdTot : c_.GrdDet;
    const int totali = righe(griglia);
    if (associa && tutti && (opzioni_.chiediSempreTutti || totali > 10) &&
        kl::MsgBox(opzioni_.domandaTutti.arg(totali), kl::vbYesNo, opzioni_.titoloTutti) != kl::Answer::Yes)
        return;
    SalvaLarghezzeColonne();
    if (totali == 0) return;
    QList<int> scelte;
    if (tutti)
        for (int r = 0; r < totali; ++r) scelte << r;
    else
        scelte = RigheSelezionate(griglia);
    QStringList codici;
    for (const int r : scelte) codici << cella(griglia, r, 1);
    const QString procedura = QLatin1String(associa ? (tutti ? "CmdAggTutti_Click" : "CmdAggUno_Click")
                                                    : (tutti ? "CmdRimTutti_Click" : "CmdRimUno_Click"));
    try {
        (associa ? opzioni_.associa : opzioni_.rimuovi)(corsoCorrente_, codici);
    } catch (const kl::AppError& e) {
        // The move is one transaction: nothing of it stays.
        kl::logError(e, procedura);
        kl::MsgBox(procedura + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical);
    }
    CaricaGriglie(corsoCorrente_);
}

void PersoneCorso::DettagliMancanti(const std::function<bool(int riga)>& mancante) {
    QStringList codici;
    for (int r = 0; r < righe(c_.GrdDet); ++r)
        if (mancante(r)) codici << cella(c_.GrdDet, r, 1);
    for (const QString& codice : std::as_const(codici)) {
        for (int r = 0; r < righe(c_.GrdDet); ++r) {
            if (cella(c_.GrdDet, r, 1) != codice) continue;
            c_.GrdDet->setCurrentIndex(dettaglio_->index(r, 0));
            Dettaglio();
            break;
        }
    }
}

void PersoneCorso::RileggiDettaglio(const QString& codFiscale) {
    dettaglio_->requery();
    for (int r = 0; r < righe(c_.GrdDet); ++r)
        if (cella(c_.GrdDet, r, 1) == codFiscale) c_.GrdDet->setCurrentIndex(dettaglio_->index(r, 0));
    PosizionaDettaglio();
}

void PersoneCorso::MostraCriteriSelezionati() {
    const QList<QPair<const char*, QString>> valori{{"lblNumPratica", g_NumPratica},
                                                    {"lblNumDetermina", g_NumDetermina},
                                                    {"lblDataDetermina", g_DataDetermina},
                                                    {"lblDirettiva",
                                                     QString::number(g_CodDiret) + QStringLiteral(" - ") + g_AnnGest},
                                                    {"LblObiettivo", g_Obiettivo},
                                                    {"lblProgrConvenzione", QString::number(g_ProgrConvenzione)},
                                                    {"lblConvenzioneRep", g_ConvenzioneRep}};
    for (const auto& [nome, valore] : valori) control<QLabel>(QLatin1String(nome))->setText(valore);
}

QList<CorsoElenco> PersoneCorso::CaricaElencoCorsi() {
    if (g_StrutturaProgetto != QLatin1String("S") && g_StrutturaProgetto != QLatin1String("N")) {
        kl::MsgBox(QStringLiteral("Tipo di struttura della direttiva non gestito. Contattare il V.M.T. riportando "
                                  "questo messaggio."),
                   kl::vbCritical, QStringLiteral("KL5500"));
        kl::EndProgram();
    }
    const QList<CorsoElenco> corsi = CorsiRendicontati();
    c_.cmbCorsi->clear();
    for (const CorsoElenco& corso : corsi) c_.cmbCorsi->addItem(corso.voce);
    c_.cmbCorsi->setCurrentIndex(-1);
    if (!corsi.isEmpty()) return corsi;
    const QString crLf = QStringLiteral("\r\n");
    if (SoloInterventi())
        kl::MsgBox(QStringLiteral("La pratica contiene solo interventi.") + crLf +
                       QStringLiteral("Questa sezione non deve essere compilata."),
                   kl::vbInformation, QStringLiteral("Gestione non prevista"));
    else
        kl::MsgBox(QStringLiteral("Nessun corso rendicontato.") + crLf + crLf +
                       QStringLiteral("Selezionare i corsi da rendicontare nella Sez. 1."),
                   kl::vbInformation, QStringLiteral("Corsi rendicontati"));
    unload();
    return corsi;
}

void PersoneCorso::PosizionaDettaglio() {
    const QTableView* g = c_.GrdDet;
    const int riga = g->currentIndex().row();
    const int y = riga >= 0 ? g->rowViewportPosition(riga) : -1;
    const bool visibile = riga >= 0 && righe(g) > 0 && DettaglioDisponibile() && y >= 0 &&
                          y + g->rowHeight(riga) <= g->viewport()->height();
    c_.CmdDettaglio->setVisible(visibile);
    if (!visibile) return;
    // The grid stands in a frame, the command on the window: the row's place
    // is taken into the command's parent.
    QWidget* base = c_.CmdDettaglio->parentWidget();
    const int sinistra = g->mapTo(base, QPoint(g->frameWidth(), 0)).x();
    const int alto = g->viewport()->mapTo(base, QPoint(0, y)).y() + kl::twipsToPixelsY(30);
    c_.CmdDettaglio->move(sinistra, alto);
}

#include "moc_PersoneCorso.cpp"
