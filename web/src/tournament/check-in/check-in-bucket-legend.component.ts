import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { type Observable, switchMap } from 'rxjs';

import { TournamentService } from '../../data/tournament/tournament.service';
import type { BucketAssignment, Stage } from '../../engine';
import { BucketBadgeComponent } from '../../ui-kit/badges/bucket-badge.component';
import { CounterBadgeComponent } from '../../ui-kit/badges/counter-badge.component';
import { CardComponent } from '../../ui-kit/layout/card.component';
import { bucketCategoriesOf } from './entry-flow-sources';

type WithBuckets = { entryMeta?: { bucketAssignments?: BucketAssignment[] } };

/** How many registrations of the discipline sit in each bucket of each category, and how many in none. */
@Component({
  selector: 'app-check-in-bucket-legend',
  imports: [BucketBadgeComponent, CardComponent, CounterBadgeComponent, TranslatePipe],
  template: `
    <qor-card class="legend">
      @for (column of columns(); track column.categoryId) {
        <div class="column" [attr.data-category]="column.categoryId">
          <h4>{{ 'COMMON-BUCKET_CATEGORIES-' + column.categoryId | translate }}</h4>
          @for (row of column.rows; track $index) {
            <div class="line">
              <qor-bucket-badge [color]="row.color" [code]="row.code" />
              <span class="name">{{ row.name | translate }}</span>
              <qor-counter-badge [value]="row.count" />
            </div>
          }
        </div>
      }
    </qor-card>
  `,
  styles: `
    .legend {
      display: flex;
      gap: 24px;
      margin-top: 16px;
    }

    h4 {
      margin: 0 0 8px;
    }

    .line {
      display: flex;
      align-items: center;
      gap: 8px;
      margin-bottom: 4px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CheckInBucketLegendComponent {
  readonly disciplineId = input.required<string>();
  readonly stage = input.required<Stage>();
  readonly isPreRegistration = input(false);

  private readonly streams = inject(TournamentService).streams;
  private readonly registrations = toSignal(
    toObservable(this.disciplineId).pipe(
      switchMap(
        (id): Observable<WithBuckets[]> =>
          this.isPreRegistration() ? this.streams.preRegistrationsByDiscipline(id) : this.streams.assignmentsByDiscipline(id),
      ),
    ),
    { initialValue: [] as WithBuckets[] },
  );

  protected readonly columns = computed(() => {
    const registrations = this.registrations();
    return bucketCategoriesOf(this.stage()).map((category) => {
      const assigned = (registration: WithBuckets) =>
        registration.entryMeta?.bucketAssignments?.find((assignment) => assignment.categoryId === category.categoryId)?.bucketId ?? '';
      const rows = category.buckets.map((bucket, at) => {
        const bucketId = bucket.bucketId ?? String(at);
        const count = registrations.filter((registration) => assigned(registration) === bucketId).length;
        return { color: bucket.color, code: bucket.code, name: bucket.name, count };
      });
      const notSet = registrations.filter((registration) => assigned(registration) === '').length;
      return { categoryId: category.categoryId, rows: [...rows, { color: 'grey' as const, code: '–', name: 'COMMON-NOT_SET', count: notSet }] };
    });
  });
}
