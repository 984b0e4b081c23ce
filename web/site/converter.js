// SPDX-License-Identifier: GPL-3.0-or-later
// The document converter: pasted text or an opened file, converted in the
// worker; the result shown and offered as a UTF-8 file with the original's
// line ends (the worker's bytes, as they came). The worker, with an engine of
// its own, starts with the first conversion, so that a visit that only types
// never waits for it.

import { download } from "./files.js";

const PREVIEW = 200_000; // characters shown; the download has everything

export class Converter {
  constructor(ui) {
    this.ui = ui;
    this.worker = null;
    this.job = 0;
    this.parts = [];
    this.name = "converted.txt";
    this.pasteTimer = 0;

    ui.input.addEventListener("input", () => {
      clearTimeout(this.pasteTimer);
      this.pasteTimer = setTimeout(() => this.convertPasted(), 150);
    });
    ui.from.addEventListener("change", () => (this.lastFile ? this.convertFile(this.lastFile) : this.convertPasted()));
    ui.file.addEventListener("change", () => {
      const file = ui.file.files[0];
      if (file) this.convertFile(file);
      ui.file.value = "";
    });
    ui.download.addEventListener("click", () => download(this.name, this.parts));
    ui.copy.addEventListener("click", () => navigator.clipboard?.writeText(ui.output.value));
  }

  startWorker() {
    this.worker = new Worker("convert-worker.js");
    this.worker.addEventListener("message", (e) => this.onMessage(e.data));
  }

  convertPasted() {
    this.lastFile = null;
    const text = this.ui.input.value;
    this.start(new TextEncoder().encode(text).buffer, "converted.txt", text.length > 100_000);
  }

  async convertFile(file) {
    this.lastFile = file;
    this.ui.input.value = "";
    const base = file.name.replace(/\.[^.]*$/, "") || "document";
    let bytes;
    try {
      bytes = await file.arrayBuffer();
    } catch {
      // Moved or changed after it was chosen, say: what an earlier
      // conversion left is not this file's.
      this.reset(false, `${file.name} could not be read.`);
      return;
    }
    this.start(bytes, `${base}-unicode.txt`, true, file.name);
  }

  // `source` names the opened file, null for pasted text.
  start(bytes, name, showProgress, source = null) {
    if (!this.worker) this.startWorker();
    this.reset(showProgress, showProgress ? `Converting${source ? ` ${source}` : ""}…` : "");
    this.name = name;
    this.source = source;
    this.decoder = new TextDecoder("utf-8");
    this.worker.postMessage({ id: this.job, kind: this.ui.from.value, bytes }, [bytes]);
  }

  // Forgets what an earlier conversion left (a job still running is ignored
  // from now on) and shows `status`.
  reset(showProgress, status) {
    this.job += 1;
    this.parts = [];
    this.shown = 0;
    this.ui.output.value = "";
    this.ui.download.disabled = true;
    this.ui.progress.hidden = !showProgress;
    this.ui.progress.value = 0;
    this.ui.status.textContent = status;
  }

  onMessage(message) {
    if (message.id !== this.job && message.id !== undefined) return;
    const ui = this.ui;
    if (message.type === "progress") {
      this.parts.push(message.output);
      if (this.shown < PREVIEW) {
        const text = this.decoder.decode(message.output, { stream: true });
        ui.output.value += text.slice(0, PREVIEW - this.shown);
        this.shown += text.length;
      }
      ui.progress.value = message.total ? message.read / message.total : 1;
    } else if (message.type === "done") {
      ui.progress.hidden = true;
      ui.download.disabled = false;
      const size = this.parts.reduce((n, p) => n + p.byteLength, 0);
      const lines = `${message.lines} line${message.lines === 1 ? "" : "s"}`;
      const what = this.source ? `Converted ${this.source}: ${lines}.` : `Converted ${lines}.`;
      ui.status.textContent =
        this.shown > PREVIEW ? `${what} The first part is shown; the download has all ${size} bytes.` : what;
    } else if (message.type === "failed" && message.id === undefined) {
      ui.progress.hidden = true;
      ui.status.textContent = `The converter could not start: ${message.error}. Try reloading the page.`;
    } else if (message.type === "failed") {
      ui.progress.hidden = true;
      ui.status.textContent = `Could not convert: ${message.error}.`;
    }
  }
}
