import { ChangeDetectionStrategy, Component } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

/** The choice of a missing partner. */
@Component({
  selector: 'app-pre-registration-no-partner-option',
  imports: [TranslatePipe],
  template: `<span class="name">{{ 'COMMON-NO_PARTNER' | translate }}</span><span class="separator">|</span>
    <span class="explanation muted">{{ 'CHECK_IN-SEARCH_RESULT_NO_PARTNER' | translate }}</span>`,
  styleUrl: './option-row.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PreRegistrationNoPartnerOptionComponent {}
