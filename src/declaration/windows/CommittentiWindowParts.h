#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

#include <functional>

class GridCaptions;
class QColor;
class QLabel;
class QObject;
class QPushButton;
class QTableView;
class QToolButton;
namespace kl {
class RecordsetModel;
class Window;
}  // namespace kl

// Pieces shared by the client-company windows of the consuntivo and of the
// riconosciuto.

// The five company navigation buttons (first, previous, next, last, go to):
// each enabled with its picture (imgPrimo, imgDietro, imgAvanti, imgUltimo,
// imgVai) or disabled with the grey one (the same name and "D"); the
// picture's name is kept in the button's "figura" property.
struct PulsantiNavigazione {
    QToolButton* primo;
    QToolButton* dietro;
    QToolButton* avanti;
    QToolButton* ultimo;
    QToolButton* vai;
};
void ImpostaNavigazione(const PulsantiNavigazione& pulsanti, bool primo, bool dietro, bool avanti, bool ultimo,
                        bool vai);

// The delete button with its picture: imgCance enabled, imgCanceD disabled.
void AbilitaCancella(QPushButton* cancella, bool abilita);

// A state label's caption in its colour.
void ColoraStato(QLabel* etichetta, const QString& testo, const QColor& colore);

// The client-company state of the working-context dossier's activities
// (GrupOpe, Operatore, AnnGest, NumPratica, NumDetermina) from one of the
// state queries QuerySituazioneCorsi_Committenti and
// QuerySituazioneCorsiRicon_Committenti, by IdAttivita, with their
// captions; `nascoste` are the columns bound but not shown. Database errors
// reach the caller.
std::unique_ptr<kl::RecordsetModel> MostraSituazioneCommittenti(QObject* proprietario, QTableView* griglia,
                                                                const QString& query, const QList<int>& nascoste);

// Binds a grid of amounts by macro-item to `sorgente` (a SELECT over one of
// the QryRend..._Provvi queries): column 9 in the "Standard" format, the
// captions of the grids over it, the first row selected; of the query's
// columns only the description (7) and the amount (9) are shown, at
// consuntivo as at riconosciuto.
void LegaGrigliaSpese(QObject* proprietario, QTableView* griglia, std::unique_ptr<kl::RecordsetModel>& dati,
                      GridCaptions*& intestazioni, const QString& sorgente);

// The entry of one macro-item's amount through its dialog (ImputaMvCommAtt
// or ImputaMvCommAzi) on the current row of `griglia`: without a current
// row `vuota` is shown ("Inserisci/Modifica", error icon) and nothing
// opens; otherwise g_Provenienza becomes `provenienza`, `mostra` shows the
// dialog modally and, when it answers "CONFERMA" (g_conferma), the grid is
// read again and put back on the same macro-item (columns 4 and 6). The
// macro-item (Cod_Gruppo_M, Cod_Spesa_M) when confirmed.
struct MacrovoceImmessa {
    int gruppo = 0;
    int spesa = 0;
};
std::optional<MacrovoceImmessa> ImmettiImportoMacrovoce(QTableView* griglia, kl::RecordsetModel& dati,
                                                        const QString& vuota, const QString& provenienza,
                                                        const std::function<void()>& mostra);
