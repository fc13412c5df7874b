import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';

import type { DisplayWidget } from '../../../config/display/qor-display-config';
import type { Tournament, TournamentId } from '../../../engine';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { followQuery } from '../../../ui-kit/tournament/follow-query';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { resolveWidgetOptions } from '../resolve-widget-options';
import { TOURNAMENT_NAME_WIDGET } from '../widget-definitions';

/** The name of the tournament on view, bound as text. */
@Component({
  selector: 'display-app-tournament-name',
  template: `{{ names() }}`,
  styles: `
    :host {
      display: block;
      height: 100%;
      overflow: hidden;
      white-space: nowrap;
      text-overflow: ellipsis;
      color: var(--color-external-headline);
      font-family: var(--font-headline);
      font-weight: 700;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[style.font-size.px]': 'fontSize()' },
})
export class TournamentNameWidgetComponent {
  readonly config = input.required<DisplayWidget>();

  private readonly provider = inject(TournamentProvider);
  protected readonly fontSize = computed(
    () => resolveWidgetOptions(TOURNAMENT_NAME_WIDGET, this.config(), undefined).options['fontSize'],
  );
  private readonly tournamentId = toSignal(this.provider.currentTournamentId$, { initialValue: '' as TournamentId });
  private readonly tournament = followQuery<TournamentId, Tournament | null>(
    () => this.tournamentId() || undefined,
    (id) => this.provider.streams.tournament(id),
    null,
    LoggerFactory.get('TournamentName'),
  );
  // A window holds one tournament; the names of several would be joined.
  protected readonly names = computed(() => [this.tournament()?.name].filter(Boolean).join(', '));
}
