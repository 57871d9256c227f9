#pragma once

#include "../services/MalformedWholeNumbers.h"
#include "../services/ServicesFixture.h"

#include "rendiconto/RendLoadContext.h"

#include <QList>
#include <QStringList>

// The final-report window's progress in a test: records what the loaders
// show.
class AvanzamentoRegistrato : public AvanzamentoRendiconto {
public:
    void impostaDidascalia(const QString& testo) override { didascalie << testo; }
    void impostaMassimo(int massimo) override {
        massimo_ = massimo;
        massimi << massimo;
    }
    void impostaValore(int valore) override { valore_ = valore; }
    int massimo() const override { return massimo_; }
    int valore() const override { return valore_; }
    void ridisegnaAttesa() override { ++ridisegni; }

    QStringList didascalie;
    QList<int> massimi;
    int ridisegni = 0;

private:
    int massimo_ = 0;
    int valore_ = 0;
};

// Trainees and teachers of the tests.
namespace persone {
using Person = kl::test::FixtureDossier::Person;
inline const Person kRossi{"RSSMRA85A01L219X", "Rossi", "Mario", "M", "L219", "", "L219"};
inline const Person kRosa{"RSOLRA85A41L219Z", "Rosa", "Laura", "F", "L219", "", "L219"};
inline const Person kBianchi{"BNCLGU90B02A479Y", "Bianchi", "Luigi", "M", "A479", "", "A479"};
inline const Person kVerde{"VRDNNA88C43A479W", "Verde", "Anna", "F", "A479", "", "A479"};
inline const Person kVerdi{"VRDGPP70C03L219K", "Verdi", "Giuseppe", "M", "L219", "", "L219"};
}  // namespace persone

// The final-report loaders' tests: the fixture dossier (activities 1001,
// 1002 and the intervention 1003 on 1001) on the upgraded structure, a
// loading context with a recording progress, and the downloaded files
// written in the program folder (ServicesFixture::download). The module
// globals of the final-report download are emptied around each test.
class RendFixture : public ServicesFixture {
protected:
    RendFixture();
    ~RendFixture() override;

    AvanzamentoRegistrato barra;
    ContestoCaricamentoRend contesto{barra};
};
