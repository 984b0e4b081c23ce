// SPDX-License-Identifier: GPL-3.0-or-later
// The first thing the page runs: it starts the engine's download at once and
// holds the keys typed before the engine is there, with a note that Nepali
// typing starts in a moment, so that they are typed in Nepali when it comes.
// It imports nothing, so that it runs as early as it can.

// The engine's script comes first; without it (its download failed) the page
// says it could not start.
export const engineLoading =
  typeof createVantoli === "function"
    ? createVantoli()
    : Promise.reject(new Error("the engine's script did not load"));

const area = document.getElementById("vantoli-text");
const note = document.getElementById("vantoli-wait");
const held = [];

const typedKey = (event) => ({
  key: event.key,
  code: event.code,
  shiftKey: event.shiftKey,
  capsLock: event.getModifierState?.("CapsLock") ?? false,
});

function show() {
  const letters = held.map((k) => (k.key === "Enter" ? "⏎" : k.key.length === 1 ? k.key : "")).join("");
  note.querySelector(".held").textContent = letters;
  note.hidden = held.length === 0;
}

// Letters, Space, Enter and Backspace are held; anything with Ctrl, Alt or
// the system key, and what a phone's keyboard composes, go on as usual.
function hold(event) {
  if (event.isComposing || event.keyCode === 229 || event.ctrlKey || event.altKey || event.metaKey) return;
  if (event.key === "Backspace" && held.length) {
    held.pop();
  } else if (event.key.length === 1 || event.key === "Enter") {
    held.push(typedKey(event));
  } else {
    return;
  }
  event.preventDefault();
  show();
}

// Letters typed before this ran went into the area as they are; they are
// held too.
for (const character of area.value) {
  held.push({ key: character === "\n" ? "Enter" : character, code: "", shiftKey: false, capsLock: false });
}
area.value = "";
area.addEventListener("keydown", hold);
show();

// Hands the held keys, in order, to `type` and stops holding.
export function releaseHeldKeys(type) {
  area.removeEventListener("keydown", hold);
  note.hidden = true;
  for (const key of held.splice(0)) type(key);
}

// When the engine cannot start: the held keys go into the area as they were
// typed, so that nothing typed is lost.
export function releaseHeldKeysAsTyped() {
  releaseHeldKeys((key) => {
    const text = key.key === "Enter" ? "\n" : key.key;
    area.setRangeText(text, area.selectionStart, area.selectionEnd, "end");
  });
}
