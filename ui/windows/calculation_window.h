// SPDX-License-Identifier: GPL-3.0-or-later
// What the shapes' calculation windows have in common: the behaviour of the
// controls their layout gives (calculation_layout.h): the load and save
// commands, "Výpočet" and its results, the status line, the criterion and the
// pipe chosen from the catalogue. Each window gives its own layout; the
// behaviour lives here once.
#pragma once

#include "core/check_record.h"
#include "core/check_result.h"
#include "core/criterion.h"
#include "core/input_field.h"
#include "core/material_preset.h"
#include "ui/modal_dialogs.h"
#include "ui/user_dialogs.h"
#include "ui/windows/calculation_layout_builder.h"
#include "views/sheet.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace dilatany::ui {

class CheckSource;
class DesignChoice;
class DesignWindows;
class WindowRegistry;

class CalculationWindow : public QMainWindow {
    Q_OBJECT

public:
    /// Builds the window's controls from `layout`, which it keeps: the layout
    /// must outlive the window.
    CalculationWindow(const CalculationLayout &layout, WindowRegistry &windows);

    Shape shape() const { return m_layout.shape; }

    /// Writes a material preset into Text1(0), Text1(1) and Text1(2), in that order.
    void applyPreset(const MaterialPreset &preset);

    /// The texts of all boxes of the shape, as a check or the file takes them.
    InputTexts inputTexts() const;

    /// Writes a check's result into the four result labels, in the window's order.
    void showResult(const CheckResult &result);
    /// Writes the four texts of an answer, in the window's order.
    void showResultTexts(const ResultTexts &texts);

    /// The status line's text: the answer not shown beside the governing one
    /// (under the method criterion, the beam check beside the method's
    /// result), or why the results shown belong to earlier inputs; empty
    /// until a check gave one.
    QString beamStatusText() const;
    /// Whether the status line warns: the answer not shown fails where the shown one passes.
    bool beamStatusWarns() const;
    /// Whether the result labels belong to earlier inputs (drawn grey).
    bool resultsStale() const { return m_stale; }

    /// The criterion the window judges by: the user's, the same for every window.
    Criterion criterion() const;

    /// What the windows of the menu "Návrh" and the sheet know of this
    /// window: its texts, the one record of each "Výpočet" and the signals
    /// when they change.
    CheckSource &source() const;

    WindowRegistry &windows() const { return m_windows; }

    /// The fields of the input boxes in the window's Tab order.
    std::vector<const InputField *> inputsInTabOrder() const;
    /// Writes a text into the box Text1(index) as typing it would: the edit
    /// blanks what any edit blanks, and no check runs.
    void setInputText(int index, const QString &text);

    /// The input and grid that the range and the chart windows share; made
    /// when first asked for.
    DesignChoice &designChoice() const;

    /// A save dialog and a message for a window this one owns, each run as
    /// one of this window's modal dialogs: it stays open until they return.
    std::optional<QString> askSaveFileName(QWidget *parent, const FileDialogRequest &request);
    void showMessageFor(QWidget *parent, MessageIcon icon, const QString &title, const QString &text);

    /// Whether `fileName` names the input data file this window last loaded
    /// or saved, which no export may overwrite (also through a link).
    bool isDataFile(const QString &fileName) const;

    /// The commands of the menu "Návrh": each shows its window, made when
    /// first opened; a window already open is raised instead.
    void openDetails();
    void openRange();
    void openChart();
    /// The calculation sheet (ui/protocol_window.cpp).
    void openProtocol();
    /// The dialog "Potrubí a materiál": the choice fills the boxes of D, s,
    /// α and E (f where asked for) as typing would.
    void openPipeDialog();

    /// The pipe and material last chosen, whether or not typed over since.
    const PipeChoice &pipeChoice() const { return m_choice; }
    /// Takes a choice kept elsewhere (a project) for the boxes as they stand:
    /// no box is written, and a part whose boxes do not hold what the choice
    /// would fill in is "vlastní" at once.
    void restorePipeChoice(const PipeChoice &choice);
    /// The rows of the choice that still fill their boxes (see CheckSource::chosenRows).
    ChosenRows chosenRows() const;
    /// The choice by its keys as far as it still fills the boxes: a part
    /// typed over is empty, as a project keeps it.
    PipeChoice keptPipeChoice() const;
    bool everChosen() const { return m_everChosen; }

    /// What the window of a compensator of a project takes from the project.
    struct ProjectLink {
        /// The block the sheet's form starts from when it opens (the
        /// project's, with the compensator's mark) instead of the one remembered.
        std::function<views::ProjectBlock()> block;
        /// The project's criterion, which the window judges by instead of
        /// the user's; its menu shows it and leaves the choice to the project.
        std::function<Criterion()> criterion;
    };
    /// Makes the window one of a compensator of a project.
    void linkToProject(ProjectLink link);
    /// The project's criterion changed: the results shown are marked as
    /// after a new criterion.
    void projectCriterionChanged();

Q_SIGNALS:
    /// A result label (0 allowable stress, 1 stress, 2 reserve, 3 verdict) was
    /// given a text, blanking included; emitted for each label in turn.
    void resultWritten(int label, const QString &text);

protected:
    /// A close asked for while one of this window's modal dialogs is up is
    /// put off until the last of them has returned; see ModalDialogs.
    void closeEvent(QCloseEvent *event) override;

private:
    class Source;

    void connectControls();
    void setResultText(int label, const QString &text);
    void setBeamStatus(const QString &text, bool warns);
    /// The status line's sentence followed by the one naming the pipe and material.
    QString withChoice(const std::string &text) const;
    void setResultsStale(bool stale);
    void markStale();
    bool anyResultShown() const;
    void showCriterion(Criterion criterion);
    void onCriterionChanged(Criterion criterion);
    /// Shows the answer of a "Výpočet" in the labels, the status line and,
    /// where it gave no numbers, a message.
    void showRecord(const CheckRecord &record);

    void onCalculateClicked();
    void onMaterialClicked();
    void onExitClicked();
    void onInputChanged();
    void onSaveTriggered();
    void onLoadTriggered();

    const CalculationLayout &m_layout;
    WindowRegistry &m_windows;
    CalculationControls m_controls;
    bool m_beamWarns = false;
    bool m_stale = false;
    // What changed since the results shown were calculated; the status line
    // names each.
    bool m_inputsChanged = false;
    bool m_criterionChanged = false;
    QPalette m_statusPalette; // the status line's look without a warning
    std::optional<QString> m_dataFile;
    PipeChoice m_choice;
    bool m_everChosen = false;
    // The texts the choice wrote, by box index: a box that no longer holds
    // its text has been typed over.
    std::map<int, std::string> m_filled;
    double m_filledAt = 0; // the water temperature E was read at, °C
    Source *m_source = nullptr;
    DesignWindows *m_design = nullptr;
    ProjectLink m_project;
    ModalDialogs m_modal;
};

} // namespace dilatany::ui
