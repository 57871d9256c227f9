#include "declaration/windows/ImputaMvCommAtt.h"

ImputaMvCommAtt::ImputaMvCommAtt() { setObjectName(QStringLiteral("ImputaMvCommAtt")); }

#include "moc_ImputaMvCommAtt.cpp"
