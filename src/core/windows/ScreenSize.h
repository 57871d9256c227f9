#pragma once

#include <QSize>

#include <functional>

// The screen's size in pixels, as the windows that need a minimum screen
// measure it: the primary screen's (nothing without a screen), unless a
// test has set another query.
QSize DimensioneSchermo();

// Sets the query DimensioneSchermo answers with; an empty one gives the
// primary screen back.
void ImpostaDimensioneSchermo(std::function<QSize()> query);
