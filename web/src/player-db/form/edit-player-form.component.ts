import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, effect, inject, input, model, output, signal, untracked } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormControl, FormGroup, ReactiveFormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';

import { DBPlayer } from '../../data/players/db-player';
import type { LocalDBPlayer, PlayerRef } from '../../data/players/local-db-player';
import { PlayerDbLoaderService } from '../../data/players/player-db-loader.service';
import type { PlayerTag } from '../../data/players/player-tag';
import { TagManager } from '../../data/players/tag-manager';
import type { LocalDatabaseSettings } from '../../data/user-db/user-settings';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { CheckboxComponent } from '../../ui-kit/forms/checkbox.component';
import { StarRatingComponent } from '../../ui-kit/forms/star-rating.component';
import { TextFieldComponent } from '../../ui-kit/forms/text-field.component';
import { TextareaComponent } from '../../ui-kit/forms/textarea.component';
import { InfoBoxComponent } from '../../ui-kit/layout/info-box.component';
import { TagsComponent } from '../../ui-kit/tags/tags.component';
import { LinkPlayerDialogComponent } from '../dialogs/link-player-dialog.component';
import { ExternalPlayerDetailsComponent } from '../external/external-player-details.component';
import { refHeadline } from '../external/ref-headline';
import { FormTagManager } from './form-tag-manager';
import {
  emptyFormValues,
  formValuesOf,
  noNameValidator,
  playerFromForm,
  type PlayerFormValues,
  withoutRef,
  withRef,
} from './player-form-values';

/** The form of one of the user's players; it saves nothing itself but hands the edited player to `playerSaved`. */
@Component({
  selector: 'app-edit-player-form',
  imports: [
    ButtonComponent,
    CheckboxComponent,
    ExternalPlayerDetailsComponent,
    InfoBoxComponent,
    ReactiveFormsModule,
    StarRatingComponent,
    TagsComponent,
    TextFieldComponent,
    TextareaComponent,
    TranslatePipe,
  ],
  templateUrl: './edit-player-form.component.html',
  styleUrl: './edit-player-form.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class EditPlayerFormComponent {
  readonly player = input<LocalDBPlayer>();
  readonly settings = input.required<LocalDatabaseSettings>();
  readonly showChineseName = input(false);
  readonly selectedTags = model<PlayerTag[]>([]);
  readonly playerSaved = output<LocalDBPlayer>();

  private readonly dialog = inject(Dialog);
  private readonly loader = inject(PlayerDbLoaderService);
  private readonly sharedTags = inject(TagManager);

  protected readonly form = new FormGroup(
    {
      firstName: new FormControl('', { nonNullable: true }),
      lastName: new FormControl('', { nonNullable: true }),
      nickName: new FormControl('', { nonNullable: true }),
      chineseName: new FormControl('', { nonNullable: true }),
      memberId: new FormControl('', { nonNullable: true }),
      comment: new FormControl('', { nonNullable: true }),
      rating: new FormControl(0, { nonNullable: true }),
      member: new FormControl(false, { nonNullable: true }),
    },
    { validators: noNameValidator },
  );
  private readonly status = toSignal(this.form.statusChanges, { initialValue: this.form.status });
  readonly valid = computed(() => this.status() === 'VALID' || this.status() === 'DISABLED');

  protected readonly refs = signal<PlayerRef[]>([]);
  protected tagManager = new FormTagManager(this.sharedTags, []);
  protected readonly tagSource = signal(this.tagManager);
  protected readonly namesLocked = computed(() => this.refs().length > 0 && this.settings().useExternalDatabase === true);
  protected readonly refHeadline = refHeadline;

  constructor() {
    effect(() => {
      const player = this.player();
      untracked(() => this.fill(player));
    });
    effect(() => {
      const locked = this.namesLocked();
      untracked(() => {
        for (const name of [this.form.controls.firstName, this.form.controls.lastName]) {
          if (locked) name.disable();
          else name.enable();
        }
      });
    });
  }

  /** Hands the edited player on, with the tags counted in the shared manager; nothing without a player or a name. */
  save(): LocalDBPlayer | undefined {
    const player = this.player();
    if (!player || !this.valid()) return undefined;
    const saved = playerFromForm(player, this.form.getRawValue(), this.selectedTags(), this.refs());
    this.tagManager.commit();
    this.playerSaved.emit(saved);
    return saved;
  }

  reset(): void {
    this.fill(this.player());
  }

  protected async link(): Promise<void> {
    const ref = await new Promise<PlayerRef | undefined>((resolve) =>
      this.dialog.open<PlayerRef>(LinkPlayerDialogComponent, { width: '824px', height: '500px' }).closed.subscribe(resolve),
    );
    if (!ref) return;
    this.refs.update((refs) => withRef(refs, ref));
    const record = this.loader.getPlayer(ref.source, ref._id);
    if (DBPlayer.isExternalDBPlayer(record)) {
      this.form.patchValue({ firstName: record.firstName, lastName: record.lastName });
    }
  }

  protected unlink(ref: PlayerRef): void {
    this.refs.update((refs) => withoutRef(refs, ref));
  }

  private fill(player: LocalDBPlayer | undefined): void {
    const values: PlayerFormValues = player ? formValuesOf(player) : emptyFormValues();
    this.form.reset(values);
    this.refs.set([...(player?.refs ?? [])]);
    this.tagManager = new FormTagManager(this.sharedTags, player?.tags ?? []);
    this.tagSource.set(this.tagManager);
    this.selectedTags.set([...(player?.tags ?? [])]);
  }
}
