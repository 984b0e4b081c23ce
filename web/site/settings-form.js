// SPDX-License-Identifier: GPL-3.0-or-later
// The settings form: it shows the six typing settings in effect; any change is
// read by the engine's rules, applied to the typing area at once and stored.

import { say } from "./page.js";
import * as store from "./store.js";

const NAMES = ["Mode", "Scheme", "Suggestions", "SpaceAsTyped", "SuggestionCount", "Learn"];

export function bindSettingsForm({ form, wordMode, session, typing }) {
  let settings = session.applySettings(store.loadSettings());
  typing.settingsChanged();

  function show() {
    for (const name of NAMES) {
      for (const input of form.querySelectorAll(`[name="${name}"]`)) {
        if (input.type === "checkbox") input.checked = settings[name] === 1;
        else input.checked = Number(input.value) === settings[name];
      }
    }
  }
  form.addEventListener("change", (event) => {
    const { name, type, checked, value } = event.target;
    if (!NAMES.includes(name)) return;
    settings = session.applySettings({ ...settings, [name]: type === "checkbox" ? Number(checked) : Number(value) });
    typing.settingsChanged();
    if (!store.saveSettings(settings)) say("The browser did not keep the settings; they last until the page closes.");
    show();
  });
  show();

  typing.wordMode = store.loadWordMode();
  wordMode.checked = typing.wordMode;
  wordMode.addEventListener("change", () => {
    typing.wordMode = wordMode.checked;
    store.saveWordMode(wordMode.checked);
  });
}
