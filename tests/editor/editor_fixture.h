#pragma once

#include "editor/disc_editor.h"
#include "editor/editor_host.h"
#include "editor/editor_settings.h"
#include "model/led_palette.h"
#include "model/project.h"
#include "model/screen_list.h"

#include "cell_expect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

constexpr COLORREF kRed = LedPalette[1];
constexpr COLORREF kGreen = LedPalette[2];
constexpr COLORREF kBlue = LedPalette[4];
constexpr COLORREF kWhite = LedPalette[7];
constexpr COLORREF kBlack = LedPalette[0];

// The frame and the view around the editor: the select tool it chooses, the repaints it asks.
class FakeHost : public EditorHost {
public:
    explicit FakeHost(EditorSettings& settings) : m_settings(settings) {}

    std::vector<Rect> changes;
    int resizes = 0;
    int selectionRepaints = 0;

    void ChooseSelectTool() override { m_settings.SetTool(kToolSelect); }
    void CanvasChanged(const Rect& region) override { changes.push_back(region); }
    void CanvasResized(int, int) override { ++resizes; }
    void SelectionChanged() override { ++selectionRepaints; }

private:
    EditorSettings& m_settings;
};

// The list's window: nothing to scroll, counts the thumbnails redrawn.
class QuietListWindow : public ScreenListWindow {
public:
    int redraws = 0;

    int ScrollX() const override { return 0; }
    int ScrollY() const override { return 0; }
    int ClientHeight() const override { return 1000; }
    void SetContentSize(int, int) override {}
    void ScrollToY(int) override {}
    void Repaint() override {}
    void RedrawItem(int) override { ++redraws; }
    void WarnSetFull(int) override {}
    bool ConfirmDeleteAll() override { return true; }
};

// What the frame and the view do for the project: end the editor's selection and load the screens.
class ProjectToEditor : public ProjectObserver {
public:
    ProjectToEditor(DiscEditor& editor, const Project& project) : m_editor(editor), m_project(project) {}
    void ProjectChanging() override { m_editor.DropSelection(); }
    void ProjectChanged(const ProjectChange& change) override
    {
        if (change.kind != ProjectChange::Kind::Current)
            return;
        std::vector<COLORREF> colours(kScreenPixels);
        if (const std::uint8_t* packed = m_project.Screens().Screen(change.index))
            m_project.Screens().UnpackPixels(packed, colours.data());
        m_editor.SetScreenPixels(colours.data(), colours.size() * sizeof(COLORREF));
    }

private:
    DiscEditor& m_editor;
    const Project& m_project;
};

// An editor wired to a real screen list of `screens` black screens, the first one shown.
class EditorFixture : public ::testing::Test {
protected:
    // The pencil in red on black, as the editor starts.
    EditorSettings settings;
    FakeHost host{settings};
    QuietListWindow listWindow;
    Project project;
    ScreenList list{listWindow, project};
    DiscEditor editor{host, settings};
    ProjectToEditor link{editor, project};

    void SetUp() override
    {
        project.AddObserver(&link);
        list.OnInitialUpdate();
        editor.SetScreens(&project);
    }

    // The canvas point at the given ring and column position (real numbers, as the tools read
    // them back from the point).
    Point PointAt(double ring, double column) const
    {
        const DiscGeometry& geometry = editor.Geometry();
        const double radius = geometry.OuterRadius() - ring * geometry.RingWidth();
        const double theta = 1.5 * std::numbers::pi - column / kScreenColumns * 2 * std::numbers::pi;
        const Point centre = geometry.Centre();
        return {static_cast<int>(std::lround(centre.x + radius * std::cos(theta))),
                static_cast<int>(std::lround(centre.y - radius * std::sin(theta)))};
    }

    // A stroke of the tool through the points, the first pressed and the last released there.
    void Stroke(int tool, std::initializer_list<Point> points, MouseButton button = MouseButton::Left)
    {
        settings.SetTool(tool);
        const Point* point = points.begin();
        editor.Press(*point, button);
        for (++point; point != points.end(); ++point)
            editor.Move(*point);
        editor.Release(points.end()[-1], button);
    }

    // The list's copy of the editor's screen, as colours.
    ScreenArray ListScreen() const
    {
        ScreenArray colours;
        const auto stored = project.CurrentScreenColors();
        std::copy(stored.begin(), stored.end(), colours.begin());
        return colours;
    }

    ScreenArray Pixels() const
    {
        ScreenArray colours;
        std::copy(editor.Pixels().begin(), editor.Pixels().end(), colours.begin());
        return colours;
    }

    // Rows [firstRow, lastRow] of the column range [first, last] (taken mod 256) in the colour,
    // everything else black.
    static ScreenArray BlackWithBand(int firstRow, int lastRow, int first, int last, COLORREF colour)
    {
        ScreenArray screen = ScreenOf(kBlack);
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column = first; column <= last; ++column)
                screen[CellAt(row, column % kScreenColumns)] = colour;
        return screen;
    }
};
