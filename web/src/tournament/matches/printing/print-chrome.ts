import { HttpClient } from '@angular/common/http';
import { inject, Injectable } from '@angular/core';
import { firstValueFrom } from 'rxjs';

import { AppConfigService } from '../../../config/app-config.service';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { DateFormatService } from '../../../ui-kit/dates/date-format.service';
import type { PrintChrome, PrintLogo } from './print-models';

/** The documents' shared parts: the tournament's name, its last change as a long date and the sport's large logo. */
@Injectable({ providedIn: 'root' })
export class PrintChromeLoader {
  private readonly http = inject(HttpClient);
  private readonly config = inject(AppConfigService);
  private readonly dates = inject(DateFormatService);
  private readonly log = LoggerFactory.get('PrintChromeLoader');

  withoutLogo(tournament: { name: string; updatedAt: string }): PrintChrome {
    const date = new Date(tournament.updatedAt);
    const text = Number.isNaN(date.getTime())
      ? ''
      : new Intl.DateTimeFormat(this.dates.dateLocale(), { day: 'numeric', month: 'long', year: 'numeric' }).format(date);
    return { tournamentName: tournament.name, date: text, logo: undefined };
  }

  async load(tournament: { name: string; updatedAt: string }): Promise<PrintChrome> {
    return { ...this.withoutLogo(tournament), logo: await this.logo() };
  }

  /** A logo that cannot be loaded leaves its column empty. */
  private async logo(): Promise<PrintLogo> {
    try {
      const address = this.config.getImageUrl('logoLarge', false);
      const blob = await firstValueFrom(this.http.get(address, { responseType: 'blob' }));
      if (/svg/i.test(address) || /svg/i.test(blob.type)) return { svg: await blob.text() };
      const bytes = new Uint8Array(await blob.arrayBuffer());
      let binary = '';
      for (const byte of bytes) binary += String.fromCharCode(byte);
      return { image: `data:${blob.type || 'image/png'};base64,${btoa(binary)}` };
    } catch (error: unknown) {
      this.log.warn('The logo could not be loaded', error);
      return undefined;
    }
  }
}
