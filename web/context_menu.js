// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The context menus of the list and the plot, opened as the system opens
// one: the right mouse button, the Menu key, Shift+F10 or a long press of a
// finger (also where the browser itself has no context menu for a touch, as
// on an iPad). Arrow keys move between the items, Enter or Space chooses
// one, Escape closes the menu; the focus goes back to the view it came from.
export class ContextMenu {
    constructor(menu) {
        this.menu = menu;
        this.view = null;
        menu.addEventListener("keydown", (event) => this.keydown(event));
        menu.addEventListener("focusout", (event) => {
            if (!menu.contains(event.relatedTarget))
                this.close(false);
        });
    }

    // items() gives the entries when the menu opens: [{ text, enabled,
    // action }]; place() where a menu opened by a key appears.
    attach(view, items, place) {
        view.addEventListener("contextmenu", (event) => {
            event.preventDefault();
            if (event.clientX === 0 && event.clientY === 0)
                this.open(view, items(), place());
            else
                this.open(view, items(), { x: event.clientX, y: event.clientY });
        });
        view.addEventListener("keydown", (event) => {
            if (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey)) {
                event.preventDefault();
                this.open(view, items(), place());
            }
        });
        this.openOnLongPress(view, items);
    }

    openOnLongPress(view, items) {
        let press = null;
        let opened = false;
        const cancel = () => {
            clearTimeout(press?.timer);
            press = null;
        };
        view.addEventListener("pointerdown", (event) => {
            if (event.pointerType !== "touch")
                return;
            cancel();
            const at = { x: event.clientX, y: event.clientY };
            press = { at, timer: setTimeout(() => {
                press = null;
                if (!this.menu.hidden)
                    return;
                view.focus();
                this.open(view, items(), at);
                opened = true;
            }, 600) };
        });
        view.addEventListener("pointermove", (event) => {
            if (press && Math.hypot(event.clientX - press.at.x, event.clientY - press.at.y) > 10)
                cancel();
        });
        for (const end of ["pointerup", "pointercancel", "contextmenu"])
            view.addEventListener(end, cancel);
        // The finger lifts over the menu: that is neither a tap on the view
        // nor the choice of an item, and the menu keeps the focus.
        view.addEventListener("touchend", (event) => {
            if (opened)
                event.preventDefault();
            opened = false;
        });
    }

    open(view, items, { x, y }) {
        this.view = view;
        // Where a dialog that opens over the menu gives the focus back to.
        this.menu.owner = view;
        this.menu.replaceChildren(...items.map((item) => {
            const entry = document.createElement("button");
            entry.type = "button";
            entry.setAttribute("role", "menuitem");
            entry.tabIndex = -1;
            entry.textContent = item.text;
            if (!item.enabled)
                entry.setAttribute("aria-disabled", "true");
            entry.addEventListener("click", () => {
                if (!item.enabled)
                    return;
                this.close(true);
                item.action();
            });
            return entry;
        }));
        this.menu.hidden = false;
        const box = this.menu.getBoundingClientRect();
        this.menu.style.left = Math.max(0, Math.min(x, innerWidth - box.width)) + "px";
        this.menu.style.top = Math.max(0, Math.min(y, innerHeight - box.height)) + "px";
        this.menu.firstElementChild?.focus();
    }

    close(refocus) {
        if (this.menu.hidden)
            return;
        this.menu.hidden = true;
        if (refocus)
            this.view?.focus();
    }

    keydown(event) {
        const entries = [...this.menu.children];
        const at = entries.indexOf(document.activeElement);
        if (event.key === "ArrowDown" || event.key === "ArrowUp") {
            const step = event.key === "ArrowDown" ? 1 : -1;
            entries[(at + step + entries.length) % entries.length]?.focus();
        } else if (event.key === "Home" || event.key === "End") {
            entries[event.key === "Home" ? 0 : entries.length - 1]?.focus();
        } else if (event.key === "Escape" || event.key === "Tab") {
            this.close(true);
        } else {
            return;
        }
        event.preventDefault();
    }
}
