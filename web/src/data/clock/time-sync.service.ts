import { HttpClient } from '@angular/common/http';
import { DestroyRef, inject, Injectable } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';

import type { TimestampGenerator } from '../../engine/persistence-options';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { CloudEndpoints } from '../cloud/cloud-endpoints';
import { averageMedian } from './average-median';
import { requestServerTime } from './clock-request';
import { OnlineStateService } from './online-state.service';

export const CLOCK_SAMPLES = 5;
export const CLOCK_SAMPLE_GAP_MS = 500;
export const CLOCK_SYNC_PERIOD_MS = 300_000;

/**
 * The clock of every stored timestamp: the local clock corrected towards the
 * cloud service's, so transactions from several machines compare by time.
 * Measured while the sync socket is connected: at once, then every 5 minutes.
 */
@Injectable({ providedIn: 'root' })
export class TimeSyncService implements TimestampGenerator {
  private readonly http = inject(HttpClient);
  private readonly endpoints = inject(CloudEndpoints);
  private readonly log = LoggerFactory.get('TimeSyncService');
  private delta = 0;
  private requestCounter = 0;
  private measuring = false;
  private periodicTimer: ReturnType<typeof setInterval> | undefined;

  constructor() {
    inject(OnlineStateService)
      .isOnline.pipe(takeUntilDestroyed())
      .subscribe((online) => (online ? this.startSync() : this.stopSync()));
    inject(DestroyRef).onDestroy(() => this.stopSync());
  }

  /** Milliseconds added to the local clock; 0 until the first sample. */
  get timeDelta(): number {
    return this.delta;
  }

  now(): number {
    return Date.now() + this.delta;
  }

  /** One measurement; returns at once while another runs. A failure ends it and keeps the offset it had. */
  async syncTime(samples = CLOCK_SAMPLES, gapMs = CLOCK_SAMPLE_GAP_MS): Promise<void> {
    if (this.measuring) return;
    this.measuring = true;
    try {
      const offsets: number[] = [];
      for (let index = 0; index < samples; index++) {
        if (index > 0) await new Promise((resolve) => setTimeout(resolve, gapMs));
        const offset = await this.sample();
        offsets.push(offset);
        this.log.debug(`Time synchronization result ${index + 1}/${samples}: ${offset}`);
        // Timestamps are written meanwhile: the first sample is better than none.
        if (index === 0) this.delta = Math.round(offset);
      }
      this.delta = Math.round(averageMedian(offsets));
      this.log.info(`Time synchronization finished. Average delta: ${this.delta}`);
    } catch (error: unknown) {
      console.error('Error during time synchronization:', error);
    } finally {
      this.measuring = false;
    }
  }

  startSync(periodMs = CLOCK_SYNC_PERIOD_MS): void {
    if (this.periodicTimer !== undefined) return;
    this.periodicTimer = setInterval(() => {
      this.syncTime().catch((error: unknown) => console.error('Error during periodic time synchronization:', error));
    }, periodMs);
    this.syncTime().catch((error: unknown) => console.error('Error during initial time synchronization:', error));
  }

  /** Ends the periodic measuring; a running measurement finishes, the offset stays. */
  stopSync(): void {
    clearInterval(this.periodicTimer);
    this.periodicTimer = undefined;
  }

  /** The server's time minus the local midpoint of its request. */
  private async sample(): Promise<number> {
    const sentAt = Date.now();
    const serverNow = await requestServerTime(this.http, this.endpoints.timeSync(), this.requestCounter++);
    const receivedAt = Date.now();
    return serverNow - (receivedAt - (receivedAt - sentAt) / 2);
  }
}
