#include "CInputBar.h"
// Placeholder until the input-support bar lands.
CInputBar::CInputBar(QWidget* parent) : QWidget(parent) {}
CInputBar::~CInputBar() = default;
void CInputBar::LoadPhrases(const std::string&) {}
void ExpandLineBreaks(std::string&) {}
