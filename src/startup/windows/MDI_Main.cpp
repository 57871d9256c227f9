#include "startup/windows/MDI_Main.h"

#include "ui_MDI_Main.h"

MDI_Main::MDI_Main() : ui(std::make_unique<Ui::MDI_Main>()) { ui->setupUi(this); }

MDI_Main::~MDI_Main() = default;
