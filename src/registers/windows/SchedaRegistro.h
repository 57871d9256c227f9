#pragma once

#include "platform/ui/widgets/Window.h"

#include <QString>

#include <QList>

#include <functional>
#include <initializer_list>
#include <memory>

class QAbstractButton;
class QLabel;
class QTabWidget;
namespace kl {
class Recordset;
}

// The card of a register of people (trainees, teachers, auditors): one
// person at a time from the register's updatable record set, in surname
// order, with its navigation, the three window states (browsing a person,
// empty register, insert under way), the guard that deals with unsaved
// edits before every move, insert, delete, save and leave. Each card gives
// its table and query, its enrolment table (a person enrolled there is
// locked), its texts, and how its boxes are loaded, blanked, compared,
// checked and written.
class SchedaRegistro : public kl::Window {
    Q_OBJECT
public:
    ~SchedaRegistro() override;

    // Window state, as the cards' callers and tests read it.
    bool RegistroVuoto() const { return registroVuoto_; }
    bool InserimentoInCorso() const { return inserimento_; }
    int CampoModificato() const { return campoModificato_; }

    // The save flow: the insert while one is under way, else the update of
    // the person shown. True when something was stored.
    bool Registra();

protected:
    struct Opzioni {
        QString tabella{};            // "AllieviAnagrafica"
        QString sorgente{};           // the register in its order
        QString tabellaIscrizioni{};  // "AllieviIscrizioni"
        int aiuto = 0;
        QString nomeSalva{};  // the store's name in its error message
        QString nessuno{};    // the empty-register question
        QString titoloNessunoApertura{};
        QString titoloNessunoCancellazione{};
        QString domandaCancellazione{};
        QString titoloDomandaCancellazione{};
        QString rifiutoCancellazione{};  // an enrolled person
        QString titoloRifiutoCancellazione{};
        QString inserito{};  // after a successful insert
        QString titoloInserito{};
        QString rifiutoModifica{};  // the save of an enrolled person
        QString titoloGestione{};
        // The move guard's refusal for an enrolled person, from the stored
        // surname and name; without it the guard drops the edits silently.
        std::function<QString(const QString& cognome, const QString& nome)> rifiutoSpostamento{};
        // Shows the register's search list modally (g_PersonaScelta set).
        std::function<void()> mostraElenco{};
        // The column that identifies a person: the rows are found again,
        // chosen in the list and deleted by it.
        QString chiave = QStringLiteral("CodFiscale");
        // Whether the person with that key may not be changed, and whether
        // it may not be deleted; without them, a person enrolled in
        // tabellaIscrizioni may be neither.
        std::function<bool(const QString& chiave)> bloccato{};
        std::function<bool(const QString& chiave)> associato{};
        // When given, the save of a person who may not be changed asks this
        // (Yes and No, no icon) and stores on Yes, in place of the refusal.
        QString domandaModificaIscritto{};
    };

    // The command buttons, their hover labels and the card's tab control.
    struct Comandi {
        QAbstractButton* cmdFirst = nullptr;
        QAbstractButton* cmdPrevious = nullptr;
        QAbstractButton* cmdNext = nullptr;
        QAbstractButton* cmdLast = nullptr;
        QAbstractButton* cmdVai = nullptr;
        QAbstractButton* cmdInserisci = nullptr;
        QAbstractButton* cmdElimina = nullptr;
        QAbstractButton* cmdSalva = nullptr;
        QAbstractButton* cmdAiuto = nullptr;
        QAbstractButton* cmdEsci = nullptr;
        QLabel* lblFirst = nullptr;
        QLabel* lblPrevious = nullptr;
        QLabel* lblNext = nullptr;
        QLabel* lblLast = nullptr;
        QLabel* lblVai = nullptr;
        QLabel* lblInserisci = nullptr;
        QLabel* lblElimina = nullptr;
        QLabel* lblSalva = nullptr;
        QLabel* lblSalvaIns = nullptr;
        QLabel* lblAiuto = nullptr;
        QLabel* lblEsci = nullptr;
        QTabWidget* schede = nullptr;
    };

    explicit SchedaRegistro(QWidget* parent = nullptr);

    // Set by the card's constructor once its controls exist.
    void imposta(Opzioni opzioni, Comandi comandi);

    // What each card does on its own boxes.
    // Loads the current row of the register into the card, with its lock.
    virtual void CaricaDati() = 0;
    virtual void PulisciScheda(bool nuovo) = 0;
    virtual void AbilitaDatiAnagrafici(bool abilita) = 0;
    // The code of the first field that differs from the stored row
    // (insert: always a change); 0 when none.
    virtual int CampoDiverso() = 0;
    // The checks before a store, in their order; each failure shows its
    // message and puts the focus on its field.
    virtual bool VerificaDati() = 0;
    // Writes the card into the current row, which is in edit or new-row
    // mode; false when the card refuses the store (its message shown).
    virtual bool SalvaDati() = 0;
    // The trimmed typed tax code, by which the row is found again after a
    // store.
    virtual QString CodFiscaleScheda() const = 0;
    // Where the focus goes when an insert begins.
    virtual void FuocoInserimento() = 0;
    // The card's own work at the first activation, before the register is
    // opened (its lists).
    virtual void PrimaAttivazione() {}

    // Moving the mouse over these hides every hover label.
    void nascondeEtichette(std::initializer_list<QWidget*> aree);

    // The register and the shown person's stored values.
    kl::Recordset* rs() const { return rs_.get(); }
    QString valoreMemorizzato(QAnyStringView campo) const;
    // Whether no row of the enrolment table carries the tax code.
    bool NonIscritto(const QString& codFiscale) const;
    // Whether the person with that key may not be changed, or deleted.
    bool Bloccato(const QString& codice) const;
    bool NonCancellabile(const QString& codice) const;
    // The progressive number of the person shown: its position in the
    // register, from 1.
    QString ProgressivoCorrente() const;
    QString ProgressivoNuovo() const;
    // The change test: sets CampoModificato, true when the card equals the
    // stored row.
    bool ControllaModifiche();

    void NascondiEtichette();
    void ImpostaPulsantiNavigazione(const QString& codFiscale);

    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    enum class Navigazione { Nessuna, Primo, Ultimo, Mezzo };
    enum class Stato { Scheda, Vuoto, Inserimento };

    void statoNavigazione(Navigazione stato);
    void statoComandi(Stato stato);
    void figura(QAbstractButton* pulsante, const QString& nome, bool attivo);

    void Naviga(const QString& mossa);
    // Deals with the card's unsaved edits before a move; leaves the shown
    // person current and the navigation buttons set for it.
    void GuardiaSpostamento();
    void rifiutaSpostamento();
    void spostamento(const QString& mossa, QAbstractButton* pulsante);
    void cmdVai_Click();
    void cmdInserisci_Click();
    void cmdElimina_Click();
    void cmdEsci_Click();
    bool Inserisci();
    void chiediInserimento(const QString& titolo);

    // The current row in edit (or new-row) mode, the card written, stored;
    // a refusal or a failed store leaves the register as it was.
    bool Memorizza(bool nuovo);
    // The register read again and the person with that code made current
    // (the first when none has it).
    void Riposiziona(const QString& codFiscale);
    QString codiceCorrente() const;
    QString codiceRiga(bool ultima) const;
    void chiudi();

    Opzioni opzioni_;
    QList<QObject*> aree_;
    QString codiceSalvato_;
    Comandi c_;
    std::unique_ptr<kl::Recordset> rs_;
    bool registroVuoto_ = false;
    bool inserimento_ = false;
    int campoModificato_ = 0;
    bool domandaPrimaAttivazione_ = false;
};
