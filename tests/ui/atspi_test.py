"""Plays the program the way a screen reader does, through AT-SPI.

Reads the board as a table, plays whole games through the cells' actions and
the menus, and follows the focus events of keyboard play. Run by
run_atspi_test.sh, which gives it an X server and the accessibility buses.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM = sys.argv[1]
COVERED, FLAG, BLANK, MINE = "未翻开", "旗", "空", "雷"
EXPLODED, WRONG_FLAG = "踩中的雷", "错旗"
DIGITS = [str(n) for n in range(1, 9)]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# Events as they arrive: (type, source, detail1).
events = []


def on_event(event):
    events.append((event.type, event.source, event.detail1))


def pump(seconds=0.0, until=None):
    """Lets events arrive for up to `seconds`, or until `until()` holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if until is not None and until():
            return True
        if time.monotonic() >= end:
            return until is None
        time.sleep(0.01)


def wait_for(what, until, seconds=10):
    check(pump(seconds, until), f"timed out waiting for {what}")


def find(root, role, name=None):
    """The first object below root with this role (and name), depth first."""
    for i in range(root.get_child_count()):
        child = root.get_child_at_index(i)
        if child.get_role_name() == role and (name is None or child.get_name() == name):
            return child
        if child.get_role_name() != "table":
            found = find(child, role, name)
            if found is not None:
                return found
    return None


def actions(obj):
    return [Atspi.Action.get_action_name(obj, i) for i in range(Atspi.Action.get_n_actions(obj))]


def act(obj, action):
    names = actions(obj)
    check(action in names, f"{obj.get_name()!r} offers {names}, not {action!r}")
    Atspi.Action.do_action(obj, names.index(action))


class Game:
    """The running program as AT-SPI shows it."""

    def __init__(self):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([PROGRAM], env=env)
        desktop = Atspi.get_desktop(0)

        def started():
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_child_count() > 0:
                    self.app = app
                    return True
            return False

        wait_for("the program on the accessibility bus", started)
        # Read afresh every time: the names are what is being tested.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.frame = self.app.get_child_at_index(0)
        self.face = find(self.frame, "push button", "新游戏")
        self.board = find(self.frame, "table")
        check(self.face is not None, "no push button named 新游戏")
        check(self.board is not None and self.board.get_name() == "雷区", "no table named 雷区")

    def menu(self, caption):
        item = find(self.frame, "menu item", caption)
        check(item is not None, f"no menu item {caption}")
        act(item, "Press")

    def shape(self):
        return Atspi.Table.get_n_rows(self.board), Atspi.Table.get_n_columns(self.board)

    def cell(self, row, column):
        return Atspi.Table.get_accessible_at(self.board, row, column)

    def names(self):
        rows, columns = self.shape()
        return [[self.cell(r, c).get_name() for c in range(columns)] for r in range(rows)]

    def label_names(self):
        return [self.frame_label(i) for i in range(2)]

    def frame_label(self, i):
        labels = [o for o in self.all(self.frame) if o.get_role_name() == "label"]
        return labels[i].get_name()

    def all(self, root):
        for i in range(root.get_child_count()):
            child = root.get_child_at_index(i)
            yield child
            if child.get_role_name() not in ("table", "menu bar"):
                yield from self.all(child)

    def mines(self):
        """Where the mines are, read from the mines display."""
        self.menu("显示雷区")
        names = self.names()
        self.menu("常规视图")
        return {(r, c) for r, row in enumerate(names) for c, name in enumerate(row) if name == MINE}

    def close(self):
        self.process.terminate()
        self.process.wait(10)


def neighbours(r, c, rows, columns):
    return [(r + dr, c + dc) for dr in (-1, 0, 1) for dc in (-1, 0, 1)
            if (dr or dc) and 0 <= r + dr < rows and 0 <= c + dc < columns]


def test_reading_the_window(game):
    check(game.shape() == (16, 30), f"the Expert board is 16 x 30, not {game.shape()}")
    check(game.label_names() == ["剩余雷数 99", "用时 0 秒"], f"counters read {game.label_names()}")
    check(actions(game.face) == ["Press"], f"the face offers {actions(game.face)}")
    cell = game.cell(15, 29)
    check(cell.get_role_name() == "table cell", f"a cell's role is {cell.get_role_name()}")
    check(actions(cell) == ["Press", "Flag"], f"a cell offers {actions(cell)}")
    index = cell.get_index_in_parent()
    check(index == 15 * 30 + 29, f"the last cell is child {index}")
    check((Atspi.Table.get_row_at_index(game.board, index), Atspi.Table.get_column_at_index(game.board, index))
          == (15, 29), "the table places its last child at row 15, column 29")
    check(all(name == COVERED for row in game.names() for name in row), "a new board reads 未翻开 everywhere")


def test_names_follow_the_display_mode(game):
    game.menu("新手")
    check(game.shape() == (9, 9), f"the 新手 board is 9 x 9, not {game.shape()}")
    mines = game.mines()
    check(len(mines) == 10, f"the mines display shows {len(mines)} mines")
    game.menu("显示数字")
    numbers = game.names()
    game.menu("常规视图")
    for r in range(9):
        for c in range(9):
            around = sum((n in mines) for n in neighbours(r, c, 9, 9))
            expected = BLANK if (r, c) in mines or around == 0 else str(around)
            check(numbers[r][c] == expected, f"the numbers display reads {numbers[r][c]} at {r},{c}")
    check(all(name == COVERED for row in game.names() for name in row), "the normal display is back")


def test_winning_through_actions(game):
    game.menu("新游戏")
    mines = game.mines()
    mine = min(mines)
    act(game.cell(*mine), "Flag")
    check(game.cell(*mine).get_name() == FLAG, "a flagged cell reads 旗")
    check(game.frame_label(0) == "剩余雷数 9", f"the mine counter reads {game.frame_label(0)}")
    act(game.cell(*mine), "Flag")
    check(game.cell(*mine).get_name() == COVERED, "the flag comes off")

    del events[:]
    safe = next((r, c) for r in range(9) for c in range(9) if (r, c) not in mines)
    cell = game.cell(*safe)
    act(cell, "Press")
    check(cell.get_name() in DIGITS + [BLANK], f"an opened cell reads {cell.get_name()}")
    wait_for("the opened cell's name change", lambda: any(
        t == "object:property-change:accessible-name" and s.get_role_name() == "table cell"
        and s.get_index_in_parent() == safe[0] * 9 + safe[1] for t, s, _ in events))

    for r in range(9):
        for c in range(9):
            if (r, c) not in mines and game.cell(r, c).get_name() == COVERED:
                act(game.cell(r, c), "Press")
    for mine in sorted(mines):
        act(game.cell(*mine), "Flag")
    description = game.face.get_description()
    check(description.startswith("你赢了") and "秒" in description, f"the face says {description!r} after a win")
    wait_for("the face's description change", lambda: any(
        t == "object:property-change:accessible-description" and s.get_name() == "新游戏" for t, s, _ in events))
    check(game.frame_label(0) == "剩余雷数 0", f"the mine counter reads {game.frame_label(0)}")


def test_losing_shows_every_mine(game):
    act(game.face, "Press")
    check(game.face.get_description() == "", "a new game clears the outcome")
    mines = game.mines()
    wrong = next((r, c) for r in range(9) for c in range(9) if (r, c) not in mines)
    act(game.cell(*wrong), "Flag")
    hit, *others = sorted(mines)
    act(game.cell(*hit), "Press")
    names = game.names()
    check(names[hit[0]][hit[1]] == EXPLODED, "the mine stepped on reads 踩中的雷")
    check(all(names[r][c] == MINE for r, c in others), "every other mine reads 雷")
    check(names[wrong[0]][wrong[1]] == WRONG_FLAG, "the flag on a safe cell reads 错旗")
    description = game.face.get_description()
    check("雷" in description and "秒" in description, f"the face says {description!r} after a loss")
    # The board takes no more moves.
    act(game.cell(*others[0]), "Press")
    check(game.cell(*others[0]).get_name() == MINE, "a finished board ignores Press")


def focused_cell(game):
    """The index of the cell that last gained the focus."""
    for kind, source, detail in reversed(events):
        if kind == "object:state-changed:focused" and detail == 1 and source.get_role_name() == "table cell":
            return source.get_index_in_parent()
    return None


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def test_keyboard_play(game):
    act(game.face, "Press")
    window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Quillimer$"],
                            check=True, capture_output=True, text=True).stdout.split()[0]
    # No window manager: the test hands the window the keyboard itself.
    del events[:]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    wait_for("the focus on the top-left cell", lambda: focused_cell(game) == 0)
    steps = [("Right", 1), ("Down", 10), ("End", 17), ("Page_Down", 80), ("Home", 72), ("Page_Up", 0)]
    for name, index in steps:
        key(name)
        wait_for(f"the focus at cell {index} after {name}", lambda: focused_cell(game) == index)
    del events[:]
    key("Left")  # the left edge stops it
    pump(0.3)
    check(focused_cell(game) is None, "the focus stays at the edge")

    mines = game.mines()
    key("f" if (0, 0) in mines else "space")
    expected = [FLAG] if (0, 0) in mines else DIGITS + [BLANK]
    wait_for("the top-left cell to change", lambda: game.cell(0, 0).get_name() in expected)


def test_largest_board(game):
    game.menu("精神病患者")
    check(game.shape() == (166, 255), f"the largest board is 166 x 255, not {game.shape()}")
    cell = game.cell(165, 254)
    check(cell.get_name() == COVERED, "the last cell reads 未翻开")
    check(cell.get_index_in_parent() == 42329, "the last cell is child 42329")


def main():
    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:property-change:accessible-name", "object:property-change:accessible-description",
                 "object:state-changed:focused"):
        listener.register(kind)
    game = Game()
    failed = 0
    try:
        for test in (test_reading_the_window, test_names_follow_the_display_mode, test_winning_through_actions,
                     test_losing_shows_every_mine, test_keyboard_play, test_largest_board):
            try:
                test(game)
                print(f"PASS {test.__name__}")
            except Failure as failure:
                failed += 1
                print(f"FAIL {test.__name__}: {failure}")
    finally:
        game.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
