// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Potrubí a materiál": the system, then its size, the material
// and, where makers' guides differ, whose arm rule; the office's catalogue
// file, chosen or left unused; OK or Storno.
#pragma once

#include "ui/catalogue/pipe_choice.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace dilatany::ui {

class UserDialogs;

class PipeDialog : public QDialog {
public:
    /// Opens on `current`; `known` and `dialogs` must outlive the dialog. A
    /// file chosen as the office's catalogue (through `dialogs`) goes to the
    /// settings and `known` is read again at once; what it refuses is named.
    PipeDialog(QWidget *parent, SharedCatalogue &known, const PipeChoice &current, UserDialogs &dialogs);

    /// What the controls say now.
    PipeChoice choice() const;

private:
    void onSystemChanged();
    void onMaterialChanged();
    void fillSizes(const std::string &selected);
    void fillMakers(const std::string &selected);
    void fillSystemsAndMaterials();
    void onChooseOffice();
    void onClearOffice();
    /// Reads the catalogue again with the office's file the settings name
    /// now, keeps what the controls chose as far as it is still there, and
    /// names the rows and files refused.
    void reloadCatalogue();
    void showOffice();

    SharedCatalogue &m_shared;
    const catalogue::Catalogue &m_known;
    UserDialogs &m_dialogs;
    QComboBox *m_system = nullptr;
    QComboBox *m_size = nullptr;
    QComboBox *m_material = nullptr;
    QComboBox *m_maker = nullptr;
    QCheckBox *m_strength = nullptr;
    QLabel *m_rule = nullptr;
    QLabel *m_office = nullptr;
    QPushButton *m_clearOffice = nullptr;
};

} // namespace dilatany::ui
