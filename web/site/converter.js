// SPDX-License-Identifier: GPL-3.0-or-later
// The document converter: pasted text or an opened file, converted in the
// worker; the result shown and offered as a UTF-8 file with the original's
// line ends (the worker's bytes, as they came).

import { download } from "./files.js";

const PREVIEW = 200_000; // characters shown; the download has everything

export class Converter {
  constructor(ui) {
    this.ui = ui;
    this.worker = new Worker("convert-worker.js");
    this.ready = new Promise((resolve, reject) => {
      this.worker.addEventListener("message", (e) => {
        if (e.data.type === "ready") resolve();
        else if (e.data.type === "failed" && e.data.id === undefined) reject(new Error(e.data.error));
      });
    });
    this.worker.addEventListener("message", (e) => this.onMessage(e.data));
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
    this.start(bytes, `${base}-unicode.txt`, true);
  }

  start(bytes, name, showProgress) {
    this.reset(showProgress, showProgress ? "Converting…" : "");
    this.name = name;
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
    if (message.id !== this.job) return;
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
      ui.status.textContent =
        this.shown > PREVIEW ? `Converted. The first part is shown; the download has all ${size} bytes.` : "Converted.";
    } else if (message.type === "failed") {
      ui.progress.hidden = true;
      ui.status.textContent = `Could not convert: ${message.error}.`;
    }
  }
}
