import { CdkConnectedOverlay, CdkOverlayOrigin } from '@angular/cdk/overlay';
import { ChangeDetectionStrategy, Component, computed, ErrorHandler, inject, input, signal } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe, TranslateService } from '@ngx-translate/core';
import { combineLatest, type Observable, switchMap } from 'rxjs';

import { TournamentService } from '../../data/tournament/tournament.service';
import type { BucketAssignment, Stage } from '../../engine';
import { BucketBadgeComponent } from '../../ui-kit/badges/bucket-badge.component';
import { type BucketCategory, bucketCategoriesOf } from './entry-flow-sources';
import { withBucket } from './entry-list-rules';

/** The bucket of each category of an entry in a discipline; a click on one changes that category. */
@Component({
  selector: 'app-check-in-bucket-badges',
  imports: [BucketBadgeComponent, CdkConnectedOverlay, CdkOverlayOrigin, TranslatePipe],
  template: `
    @for (category of categories(); track category.categoryId) {
      @let bucket = assigned(category);
      <button
        type="button"
        class="badge"
        [attr.data-category]="category.categoryId"
        cdkOverlayOrigin
        #origin="cdkOverlayOrigin"
        (click)="menu.set(category.categoryId)"
      >
        <qor-bucket-badge [color]="bucket?.color ?? 'grey'" [code]="bucket?.code ?? '–'" />
      </button>
      @if (menu() === category.categoryId) {
        <ng-template
          cdkConnectedOverlay
          [cdkConnectedOverlayOrigin]="origin"
          [cdkConnectedOverlayOpen]="true"
          cdkConnectedOverlayPanelClass="qor"
          (overlayOutsideClick)="menu.set(null)"
          (detach)="menu.set(null)"
        >
          <div class="micro-modal bucket-menu">
            <h3>{{ 'CHECK_IN-MENU-CHANGE_CATEGORY' | translate: { category: categoryText(category.categoryId) } }}</h3>
            @for (choice of category.buckets; track $index) {
              <button type="button" class="choice" [class.current]="choice === bucket" (click)="choose(category, bucketIdOf(category, $index))">
                <qor-bucket-badge [color]="choice.color" [code]="choice.code" />
                {{ choice.name }}
              </button>
            }
            <button type="button" class="choice not-set" [class.current]="!bucket" (click)="choose(category, undefined)">
              <qor-bucket-badge color="grey" code="–" />
              {{ 'COMMON-NOT_SET' | translate }}
            </button>
          </div>
        </ng-template>
      }
    }
  `,
  styles: `
    :host {
      display: inline-flex;
      gap: 4px;
    }

    .badge,
    .choice {
      border: 0;
      padding: 0;
      background: none;
      color: inherit;
      cursor: pointer;
    }

    .micro-modal {
      display: flex;
      flex-direction: column;
      gap: 6px;
      padding: 12px;
      border-radius: 8px;
      background: var(--background-bg-cards);
      box-shadow: var(--shadow-overlay);
    }

    h3 {
      margin: 0;
      font-size: 14px;
    }

    .choice {
      display: flex;
      align-items: center;
      gap: 8px;
      padding: 2px 4px;
      border-radius: 4px;
    }

    .choice.current {
      background: var(--accent-primary-lighter, #eef);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CheckInBucketBadgesComponent {
  readonly entryId = input.required<string>();
  readonly disciplineId = input.required<string>();
  readonly stage = input.required<Stage>();
  readonly isPreRegistration = input(false);

  private readonly tournaments = inject(TournamentService);
  private readonly translate = inject(TranslateService);
  private readonly errors = inject(ErrorHandler);
  protected readonly menu = signal<string | null>(null);
  protected readonly categories = computed(() => bucketCategoriesOf(this.stage()));
  private readonly record = toSignal(
    combineLatest([toObservable(this.entryId), toObservable(this.disciplineId)]).pipe(
      switchMap(([entryId, disciplineId]): Observable<{ entryMeta?: { bucketAssignments?: BucketAssignment[] } } | null> => {
        const { streams, tournamentId } = this.tournaments;
        return this.isPreRegistration()
          ? streams.preRegistrationByEntryIdAndDiscipline(tournamentId, entryId, disciplineId)
          : streams.directAssignmentByEntryIdAndDiscipline(tournamentId, entryId, disciplineId);
      }),
    ),
  );
  private readonly buckets = computed(() => this.record()?.entryMeta?.bucketAssignments ?? []);

  protected bucketIdOf(category: BucketCategory, at: number): string {
    return category.buckets[at].bucketId ?? String(at);
  }

  protected assigned(category: BucketCategory): BucketCategory['buckets'][number] | undefined {
    const bucketId = this.buckets().find((assignment) => assignment.categoryId === category.categoryId)?.bucketId;
    return category.buckets.find((bucket, at) => bucketId !== undefined && bucketId !== '' && (bucket.bucketId ?? String(at)) === bucketId);
  }

  protected categoryText(categoryId: string): string {
    return this.translate.instant(`COMMON-BUCKET_CATEGORIES-${categoryId}`).toUpperCase();
  }

  protected async choose(category: BucketCategory, bucketId: string | undefined): Promise<void> {
    this.menu.set(null);
    const list = withBucket(this.buckets(), category.categoryId, bucketId);
    const manager = this.tournaments.manager;
    try {
      await (this.isPreRegistration()
        ? manager.updatePreRegistrationBuckets(this.entryId(), this.disciplineId(), list)
        : manager.updateEntryBuckets(this.entryId(), this.disciplineId(), list));
    } catch (error) {
      this.errors.handleError(error);
    }
  }
}
