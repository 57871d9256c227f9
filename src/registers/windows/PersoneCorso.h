#pragma once

#include "platform/ui/widgets/Window.h"
#include "registers/IscrizioniCorso.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAbstractButton;
class QComboBox;
class QLabel;
class QTableView;
namespace kl {
class RecordsetModel;
}

// The window that puts a register's people on the dossier's reported
// courses (trainees, teachers): a course list, the grid of the people on
// the chosen course and the grid of the others, four commands that move
// the selected people, or all of them, from one grid to the other (every
// move in one transaction: all or none), a floating details command on the
// current row of the people on the course, and the locks that withdraw the
// moves. Each window gives its queries, its moves, its details and what its
// course choice adds.
class PersoneCorso : public kl::Window {
    Q_OBJECT
public:
    ~PersoneCorso() override;

    // The rows of a grid from its current row to the other end of the
    // selection, in either direction, top to bottom (grid rows from 0).
    static QList<int> RigheSelezionate(const QTableView* griglia);

    // The current course id (0 before a course is chosen).
    qint32 CorsoCorrente() const { return corsoCorrente_; }

protected:
    struct Controlli {
        QComboBox* cmbCorsi = nullptr;
        QTableView* GrdDet = nullptr;  // the people on the course
        QTableView* GrdTot = nullptr;  // the others
        QAbstractButton* CmdAggUno = nullptr;
        QAbstractButton* CmdAggTutti = nullptr;
        QAbstractButton* CmdRimUno = nullptr;
        QAbstractButton* CmdRimTutti = nullptr;
        QAbstractButton* CmdDettaglio = nullptr;  // the floating details command
    };
    struct Opzioni {
        // The grids' rows for a course.
        std::function<QString(qint32 corso)> sqlDettaglio;
        std::function<QString(qint32 corso)> sqlTotale;
        // The moves, by the people's tax codes (column 1 of the grids).
        std::function<void(qint32 corso, const QStringList& codici)> associa;
        std::function<void(qint32 corso, const QStringList& codici)> rimuovi;
        // Asked before associating more than 10 people (every time, even
        // with none, when `chiediSempreTutti`); %1 the count.
        QString domandaTutti;
        QString titoloTutti;
        bool chiediSempreTutti = false;
        // Whether scrolling the people on the course moves the details
        // command along with the current row.
        bool dettaglioSegueScorrimento = true;
    };

    explicit PersoneCorso(QWidget* parent = nullptr);
    void imposta(Opzioni opzioni, Controlli controlli);

    // The header of the working context, in the labels of the same names
    // (lblNumPratica, lblNumDetermina, lblDataDetermina, lblDirettiva,
    // LblObiettivo, lblProgrConvenzione, lblConvenzioneRep).
    void MostraCriteriSelezionati();
    // The dossier's reported courses in the course list, none chosen. A
    // directive structure other than "S" and "N" ends the program; with no
    // course the window says why and closes.
    QList<CorsoElenco> CaricaElencoCorsi();

    // The grids of the current course read again, widths applied; then
    // GrigliaCaricata and the details command placed.
    void CaricaGriglie(qint32 corso);
    virtual void GrigliaCaricata() {}
    // The details of the current row of the people on the course.
    virtual void Dettaglio() = 0;
    // Whether the details command may show (a lock may withdraw it).
    virtual bool DettaglioDisponibile() const { return true; }

    // Runs the details of every row of the people on the course that
    // `mancante` picks (grid rows from 0), one after the other, in grid
    // order: the rows whose details are still missing.
    void DettagliMancanti(const std::function<bool(int riga)>& mancante);
    // The people on the course read again after a details store, the row of
    // the tax code made current and the details command placed.
    void RileggiDettaglio(const QString& codFiscale);

    void AbilitaPulsantiAssociazione();
    void DisabilitaPulsantiAssociazione();
    void PosizionaDettaglio();

    // A cell of a grid as it shows (grid column 1 is the query's first).
    QString cella(const QTableView* griglia, int riga, int colonna) const;
    int righe(const QTableView* griglia) const;
    kl::RecordsetModel* modelloDettaglio() const { return dettaglio_.get(); }

    Controlli c_;

private:
    void SalvaLarghezzeColonne();
    void ApplicaLarghezzeColonne(QTableView* griglia, const QList<int>& larghezze);
    void muovi(bool associa, bool tutti);

    Opzioni opzioni_;
    qint32 corsoCorrente_ = 0;
    QList<int> larghezzeDet_;
    QList<int> larghezzeTot_;
    std::unique_ptr<kl::RecordsetModel> dettaglio_;
    std::unique_ptr<kl::RecordsetModel> totale_;
};
