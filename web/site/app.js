// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the page: the engine, the typing area with its suggestion list, the
// settings, the user's word files, the converter and the offline cache. The
// page is ready to type as soon as the engine is; the offline cache comes
// after, from what the page has downloaded.

import { CandidateList } from "./candidates.js";
import { LayoutChart } from "./chart.js";
import { Converter } from "./converter.js";
import { LanguageSwitch } from "./language.js";
import { dropOfflineCache, registerOfflineCache } from "./offline.js";
import { $, say } from "./page.js";
import { PhoneRow } from "./phone-row.js";
import { bindSettingsForm } from "./settings-form.js";
import { engineLoading, releaseHeldKeys, releaseHeldKeysAsTyped } from "./start.js";
import * as store from "./store.js";
import { TypingArea } from "./typing.js";
import { WordFiles } from "./word-files.js";

async function main() {
  const engine = await engineLoading;
  // The session appends each learned pick to the stored learned.tsv itself.
  const session = new engine.Session((line) => store.appendLearned(line));
  const textArea = $("vantoli-text");
  const hint = $("vantoli-hint");
  const words = new WordFiles({ engine, session });
  const typing = new TypingArea({
    engine,
    session,
    textArea,
    mirror: $("vantoli-mirror"),
    candidates: new CandidateList({
      box: $("vantoli-candidates-box"),
      list: $("vantoli-candidates"),
      typed: $("vantoli-typed"),
      footer: $("vantoli-keys-help"),
      announce: $("vantoli-announce"),
      textArea,
      onPick: (index) => typing.pick(index),
      // The list takes the place of the Nepali/English hint.
      onShow: () => (hint.hidden = true),
    }),
    onLearned: (step) => words.learned(step),
    onSwitch: (on) => language.show(on),
    onChange: showCount,
  });
  const language = new LanguageSwitch({ typing, hint });
  new PhoneRow({ row: $("vantoli-phone-row"), textArea, session });
  new LayoutChart({ engine, open: $("vantoli-chart-open"), dialog: $("vantoli-chart") });
  bindSettingsForm({ form: document.querySelector(".settings"), wordMode: $("vantoli-word-mode"), session, typing });

  $("vantoli-copy").addEventListener("click", async () => {
    typing.commitPending();
    try {
      await navigator.clipboard.writeText(textArea.value);
      say("Copied.");
    } catch {
      textArea.select();
      say(document.execCommand("copy") ? "Copied." : "Select the text and press Ctrl + C to copy.");
    }
  });
  $("vantoli-clear").addEventListener("click", () => typing.clear());

  // Counted when typing pauses: a count goes through the whole text.
  const segmenter = new Intl.Segmenter("ne", { granularity: "grapheme" });
  let countTimer = 0;
  function showCount() {
    clearTimeout(countTimer);
    countTimer = setTimeout(countNow, 300);
  }
  function countNow() {
    const text = textArea.value;
    let letters = 0;
    for (const _ of segmenter.segment(text)) letters += 1;
    const words = text.split(/\s+/u).filter(Boolean).length;
    $("vantoli-count").textContent = `${letters} character${letters === 1 ? "" : "s"} · ${words} word${words === 1 ? "" : "s"}`;
  }
  countNow();

  const converter = new Converter({
    from: $("vantoli-convert-from"),
    file: $("vantoli-convert-file"),
    input: $("vantoli-convert-input"),
    output: $("vantoli-convert-output"),
    progress: $("vantoli-convert-progress"),
    status: $("vantoli-convert-status"),
    download: $("vantoli-convert-download"),
    copy: $("vantoli-convert-copy"),
  });

  // For the measurements: the page's engine session.
  window.vantoli = { session };

  // The help that the typing area is described by: for touch or for keys.
  const touch = matchMedia("(pointer: coarse)");
  const describe = () => textArea.setAttribute("aria-describedby", touch.matches ? "typing-touch-help" : "typing-help");
  touch.addEventListener("change", describe);
  describe();

  releaseHeldKeys((key) => typing.replay(key));
  say("Ready.");
  document.documentElement.dataset.typing = "yes";

  store.foldLearned().catch(() => {});
  if (await registerOfflineCache()) say("Ready. Works offline from now on.");
  document.documentElement.dataset.ready = "yes";
}

main().catch(async (error) => {
  say(`The page could not start: ${error}. Try reloading it.`);
  releaseHeldKeysAsTyped();
  // What the offline cache holds may be what failed: the next visit loads
  // from the network again.
  await dropOfflineCache();
});
