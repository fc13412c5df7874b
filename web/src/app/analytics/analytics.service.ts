import { DOCUMENT, inject, Injectable } from '@angular/core';
import { Router, RoutesRecognized } from '@angular/router';
import { filter, Subscription } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { analyticsQueue } from './analytics-queue';
import { routePatternUrl } from './route-pattern-url';

export const ANALYTICS_SITE_ID = '5';

/**
 * Page views and a few events for the analytics server of the sport configuration, through its tag script and
 * without cookies. Without a configured server nothing is loaded or queued.
 */
@Injectable({ providedIn: 'root' })
export class AnalyticsService {
  private readonly log = LoggerFactory.get('AnalyticsService');
  private readonly router = inject(Router);
  private readonly document = inject(DOCUMENT);
  private readonly config = inject(AppConfigService);
  private baseUrl: string | undefined;
  private pageViews?: Subscription;

  /** Sets the tracker up once and reports a page view for every route the router recognises. */
  initMain(platform: string, language: string, sport: string, version: string): void {
    const window = this.document.defaultView;
    if (this.pageViews || !window) return;
    try {
      this.baseUrl = this.config.getAnalyticsUrl();
    } catch (error) {
      this.log.error('Analytics stays off:', error);
      return;
    }
    if (this.baseUrl === undefined) return;

    const queue = analyticsQueue(window);
    queue.push(
      ['disableCookies'],
      ['disableAlwaysUseSendBeacon'],
      ['enableLinkTracking'],
      ['setSiteId', ANALYTICS_SITE_ID],
      ['setTrackerUrl', `${this.baseUrl}/mtm.html`],
    );
    const script = this.document.createElement('script');
    script.async = true;
    script.src = `${this.baseUrl}/mtm.js`;
    this.document.head.appendChild(script);

    const dimensions = [platform, language, sport, version];
    this.pageViews = this.router.events
      .pipe(filter((event): event is RoutesRecognized => event instanceof RoutesRecognized))
      .subscribe((event) => {
        dimensions.forEach((value, index) => queue.push(['setCustomDimension', index + 1, value]));
        queue.push(
          ['setCustomUrl', routePatternUrl(event.state, window.location)],
          ['setDocumentTitle', this.document.title],
          ['trackPageView'],
        );
      });
  }

  trackEvent(category: string, action: string, name?: string): void {
    const window = this.document.defaultView;
    if (this.baseUrl === undefined || !window) return;
    const values = name === undefined ? [category, action] : [category, action, name];
    analyticsQueue(window).push(['trackEvent', ...values]);
  }

  /** Stops reporting page views. */
  destroy(): void {
    this.pageViews?.unsubscribe();
    this.pageViews = undefined;
  }
}
