import { Injectable } from '@angular/core';

import { isDesktop } from '../../../desktop/desktop-global';
import { saveFile } from '../../../desktop/save-file';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import type { PdfDocument } from './print-models';

const ROBOTO = {
  normal: 'Roboto-Regular.ttf',
  bold: 'Roboto-Medium.ttf',
  italics: 'Roboto-Italic.ttf',
  bolditalics: 'Roboto-MediumItalic.ttf',
};

type PdfMake = typeof import('pdfmake/build/pdfmake');

/**
 * Where a document goes: in a browser a window opened while the click is handled (so no pop-up blocker stops
 * it) and given the PDF later; in the desktop shell, which opens no second window, a file the user saves.
 */
export interface PdfTarget {
  readonly window: Window | null;
  readonly fileName: string;
}

/** Renders document descriptions with the generator, loaded on first use with its Roboto fonts. */
@Injectable({ providedIn: 'root' })
export class PdfGeneratorService {
  private readonly log = LoggerFactory.get('PdfGeneratorService');
  private generator?: Promise<PdfMake>;

  /** Call inside the click handler. */
  openTarget(fileName: string): PdfTarget {
    return { window: isDesktop() ? null : window.open('', '_blank'), fileName };
  }

  /** Renders and hands the PDF to the target; false (the window closed again) when it fails. */
  async openPdf(document: PdfDocument, target: PdfTarget): Promise<boolean> {
    try {
      const pdfMake = await this.load();
      const blob = await pdfMake.createPdf(document as never).getBlob();
      if (target.window) target.window.location.href = URL.createObjectURL(blob);
      else await saveFile(blob, target.fileName);
      return true;
    } catch (error: unknown) {
      this.log.error('Failed to generate PDF', error);
      target.window?.close();
      return false;
    }
  }

  private load(): Promise<PdfMake> {
    this.generator ??= Promise.all([import('pdfmake/build/pdfmake'), import('pdfmake/build/vfs_fonts')]).then(([module, fonts]) => {
      const pdfMake = ((module as { default?: PdfMake }).default ?? module) as PdfMake;
      const vfs = ((fonts as { default?: unknown }).default ?? fonts) as Record<string, string>;
      pdfMake.addVirtualFileSystem(vfs);
      pdfMake.addFonts({ Roboto: ROBOTO });
      // Every picture is inside the description; the generator fetches nothing.
      pdfMake.setUrlAccessPolicy(() => false);
      return pdfMake;
    });
    this.generator.catch(() => (this.generator = undefined));
    return this.generator;
  }
}
