#include "declaration/windows/CommittentiWindowParts.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "core/windows/Immagini.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "platform/ui/widgets/GridHeadings.h"
#include "selection/windows/GridCaptions.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

void ImpostaNavigazione(const PulsantiNavigazione& pulsanti, bool primo, bool dietro, bool avanti, bool ultimo,
                        bool vai) {
    const struct {
        QToolButton* pulsante;
        const char* figura;
        bool abilitato;
    } stati[] = {{pulsanti.primo, "imgPrimo", primo},
                 {pulsanti.dietro, "imgDietro", dietro},
                 {pulsanti.avanti, "imgAvanti", avanti},
                 {pulsanti.ultimo, "imgUltimo", ultimo},
                 {pulsanti.vai, "imgVai", vai}};
    for (const auto& stato : stati) {
        const QString figura = QString::fromLatin1(stato.figura) + (stato.abilitato ? QString() : QStringLiteral("D"));
        stato.pulsante->setEnabled(stato.abilitato);
        stato.pulsante->setIcon(QIcon(Immagini::instance().immagine(figura)));
        stato.pulsante->setProperty("figura", figura);
    }
}

void AbilitaCancella(QPushButton* cancella, bool abilita) {
    cancella->setEnabled(abilita);
    cancella->setIcon(
        QIcon(Immagini::instance().immagine(abilita ? QStringLiteral("imgCance") : QStringLiteral("imgCanceD"))));
}

void ColoraStato(QLabel* etichetta, const QString& testo, const QColor& colore) {
    etichetta->setText(testo);
    QPalette colori = etichetta->palette();
    colori.setColor(QPalette::WindowText, colore);
    etichetta->setPalette(colori);
}

void LegaGrigliaSpese(QObject* proprietario, QTableView* griglia, std::unique_ptr<kl::RecordsetModel>& dati,
                      GridCaptions*& intestazioni, const QString& sorgente) {
    auto nuovi = std::make_unique<kl::RecordsetModel>(g_dbKL5500, sorgente);
    nuovi->setColumnFormat(9, QStringLiteral("Standard"));
    if (!intestazioni)
        intestazioni =
            new GridCaptions({QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                              QString(), QStringLiteral("Totale Spesa Euro"), QStringLiteral("Standard")},
                             proprietario);
    intestazioni->setSourceModel(nuovi.get());
    griglia->setModel(intestazioni);
    dati = std::move(nuovi);
    for (int colonna = 0; colonna < dati->columnCount(); ++colonna)
        griglia->setColumnHidden(colonna, colonna != 7 && colonna != 9);
    kl::widenToHeadings(*griglia);
    if (dati->rowCount() > 0) griglia->selectRow(0);
}

std::unique_ptr<kl::RecordsetModel> MostraSituazioneCommittenti(QObject* proprietario, QTableView* griglia,
                                                                const QString& query, const QList<int>& nascoste) {
    auto dati = std::make_unique<
        kl::RecordsetModel>(g_dbKL5500,
                            QStringLiteral(
                                "SELECT * FROM %1 WHERE GrupOpe = %2 AND Operatore = %3 AND AnnGest = %4 AND "
                                "NumPratica = %5 AND NumDetermina = %6 ORDER BY IdAttivita")
                                .arg(query, sqlTesto(g_GrupOpe))
                                .arg(g_Operatore)
                                .arg(sqlTesto(g_AnnGest), sqlTesto(g_NumPratica), sqlTesto(g_NumDetermina)));
    auto* intestazioni = new GridCaptions({"GrupOpe", "Operatore", "CodDiret", "AnnGest", "NumPratica", "NumDetermina",
                                           "Num. Corso", "Anno Inizio", "Progr. Accorp.", "Denominazione Corso",
                                           "Stato di Avanzamento", "Gestione Committenti", "Certificato", "IdAttivita"},
                                          proprietario);
    intestazioni->setSourceModel(dati.get());
    griglia->setModel(intestazioni);
    for (int colonna : nascoste) griglia->setColumnHidden(colonna, true);
    kl::widenToHeadings(*griglia);
    return dati;
}

std::optional<MacrovoceImmessa> ImmettiImportoMacrovoce(QTableView* griglia, kl::RecordsetModel& dati,
                                                        const QString& vuota, const QString& provenienza,
                                                        const std::function<void()>& mostra) {
    const QModelIndex corrente = griglia->currentIndex();
    if (!corrente.isValid() || griglia->model()->index(corrente.row(), 0).data().toString().isEmpty()) {
        kl::MsgBox(vuota, kl::vbCritical, QStringLiteral("Inserisci/Modifica"));
        return std::nullopt;
    }
    g_Provenienza = provenienza;
    mostra();
    if (g_conferma != QLatin1String("CONFERMA")) return std::nullopt;
    const int riga = griglia->currentIndex().row();
    const MacrovoceImmessa macrovoce{kl::CByte(dati.value(riga, 4)), kl::CByte(dati.value(riga, 6))};
    dati.requery();
    for (int r = 0; r < dati.rowCount(); ++r) {
        if (CampoInNumero(dati.value(r, 4)) == macrovoce.gruppo && CampoInNumero(dati.value(r, 6)) == macrovoce.spesa) {
            griglia->selectRow(r);
            break;
        }
    }
    return macrovoce;
}
