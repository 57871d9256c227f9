#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class CorsoPadre;
}
struct DatiCorsoPadre;

// "Corso in cui si realizza l'integrazione": shows, read-only, the course
// g_IdCorsoPadre in which a handicap intervention takes place, with its seat
// (hidden under a multi-operator directive, g_DirettivaMultiop). The
// activity selectors show it modally after setting g_IdCorsoPadre. Without
// such a course it says "Corso non trovato ! " (title "Corso padre") and
// closes. "OK" closes it.
class CorsoPadre : public kl::Form<CorsoPadre> {
    Q_OBJECT
public:
    CorsoPadre();
    ~CorsoPadre() override;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    std::unique_ptr<Ui::CorsoPadre> ui;
    std::unique_ptr<DatiCorsoPadre> corso_;
};
