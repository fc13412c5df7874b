import { Directive, effect, inject, TemplateRef, ViewContainerRef } from '@angular/core';

import { AppConfigService } from '../../config/app-config.service';
import { AuthenticationService } from '../../identity/authentication.service';

/** Shows its content only to a user with the orvl flag in table soccer, following the signed-in user. */
@Directive({ selector: '[appOrvlOnly]' })
export class OrvlOnlyDirective {
  constructor() {
    const template = inject(TemplateRef);
    const container = inject(ViewContainerRef);
    const auth = inject(AuthenticationService);
    const tableSoccer = inject(AppConfigService).getSport() === 'table_soccer';
    effect(() => {
      const shown = tableSoccer && auth.user()?.orvl === true;
      if (shown && container.length === 0) container.createEmbeddedView(template);
      if (!shown) container.clear();
    });
  }
}
